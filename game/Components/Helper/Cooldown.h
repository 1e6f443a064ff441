#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace Components::Helper {

/// The short lock of the HUD's skill button and of the follower cards after use.
class Cooldown {
public:
    /// Locks `button` and drains `mask` from 0.73/0.75 to empty in 38 steps of 0.02 s of scaled
    /// time, then unlocks the button. Either part may be missing or be destroyed meanwhile.
    static Engine::Routine Run(Engine::Ref<Engine::Selectable> button, Engine::Ref<Engine::Image> mask);
};

}  // namespace Components::Helper
