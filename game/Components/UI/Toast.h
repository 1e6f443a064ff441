#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Components::UI {

/// One short message at a time: it grows in under the Toast object, holds for 2 s of game time,
/// rises and is removed. A new message hides the one on screen at once.
class Toast : public Engine::Behaviour {
public:
    /// Template of one toast: an active object with a text label on itself or a child (scene content).
    Engine::Ref<Engine::GameObject> toast;

    /// Shows `message`; the sequence runs on this component, so it finishes whatever the caller does.
    void Show(std::string message);

private:
    Engine::Routine ShowIE(std::string message);

    Engine::Ref<Engine::GameObject> _lastToast;
};

}  // namespace Components::UI
