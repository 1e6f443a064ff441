/*
 * Shows messages by cloning a template and animating the clone, with _lastToast marking the newest
 * one.
 */
#include "game/Components/UI/Toast.h"

#include "engine/core/YieldInstruction.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Components::UI {

void Toast::Show(std::string message) { StartCoroutine(ShowIE(std::move(message))); }

Engine::Routine Toast::ShowIE(std::string message) {
    // The older toast is only hidden here; its own routine still removes it later.
    if (_lastToast) _lastToast->SetActive(false);
    Engine::Ref<Engine::GameObject> clone = Instantiate(toast.get(), transform());
    _lastToast = clone;
    if (auto* label = clone->GetComponentInChildren<Engine::Text>()) label->text = message;
    clone->transform()->SetLocalPosition({0.0f, -220.0f, 0.0f});
    clone->transform()->SetLocalScale(glm::vec3(0.0f));
    clone->SetActive(true);
    Engine::Tween::Scale(clone->transform(), glm::vec3(1.0f), 0.3f);
    co_yield Engine::WaitForSeconds(2.0f);

    // The clone may have been destroyed during the wait, and again during the rise, hence both
    // checks.
    if (!clone) co_return;
    Engine::Tween::LocalMoveY(clone->transform(), 100.0f, 0.3f).OnComplete([clone] {
        if (clone) Destroy(clone.get());
    });
}

}  // namespace Components::UI
