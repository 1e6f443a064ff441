#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

namespace Content {

/// The main camera of a play scene: tagged "MainCamera" and fitted to the screen's height.
class SceneCamera {
public:
    static Engine::GameObject* Create(glm::vec3 position);
};

}  // namespace Content
