/*
 * Builds the tagged camera object at the caller's position and returns it, so a scene can hang its
 * backdrop on the transform.
 */
#include "content/Scenes/SceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Components/CameraResizer.h"

namespace Content {

Engine::GameObject* SceneCamera::Create(glm::vec3 position) {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition(position);
    camera->AddComponent<Engine::Camera>();
    camera->AddComponent<Components::CameraResizer>();
    return camera;
}

}  // namespace Content
