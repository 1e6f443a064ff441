/*
 * Subscribes a click handler to this object's button that passes the click on to the scene's ad
 * service.
 */
#include "content/Behaviours/ShowRewardOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/AdManager.h"

namespace Content {

void ShowRewardOnClick::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, [] {
            // Looked up at each click, so the ad object need not exist yet when the button wakes;
            // without it the click does nothing.
            Engine::GameObject* holder = Engine::GameObject::Find(AdManagerName);
            if (auto* ads = holder ? holder->GetComponent<Components::Manager::AdManager>() : nullptr)
                ads->ShowReward();
        });
}

}  // namespace Content
