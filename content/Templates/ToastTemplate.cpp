/*
 * Creates the toast's dark backing at a fixed size and a message label that fills it and starts
 * empty.
 */
#include "content/Templates/ToastTemplate.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"

namespace Content {

Engine::GameObject* ToastTemplate::Build() {
    Engine::GameObject* toast = Engine::GameObject::CreateTemplate("Toast");
    auto* rect = toast->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {720.0f, 120.0f};
    toast->AddComponent<Engine::Image>()->sprite = Art::SpriteLibrary::Get("ToastBack");
    // Keeps the backing from catching clicks meant for what lies under it.
    toast->GetComponent<Engine::Image>()->raycastTarget = false;
    UiFactory::Label(toast->transform(), "Message", "", 42, Place::Fill(),
                     Engine::Color{0.96f, 0.93f, 0.84f, 1.0f});
    return toast;
}

}  // namespace Content
