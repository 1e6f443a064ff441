#include "game/Components/Helper/Cooldown.h"

#include "engine/core/YieldInstruction.h"

namespace Components::Helper {

Engine::Routine Cooldown::Run(Engine::Ref<Engine::Selectable> button, Engine::Ref<Engine::Image> mask) {
    if (button) button->interactable = false;
    // Single precision on purpose: the 38th step leaves about -0.01, which the fill shows as empty.
    float time = 0.75f;
    const float max = 0.75f;
    while (time > 0.0f) {
        time -= 0.02f;
        if (mask) mask->SetFillAmount(time / max);
        co_yield Engine::WaitForSeconds(0.02f);
    }
    if (button) button->interactable = true;
}

}  // namespace Components::Helper
