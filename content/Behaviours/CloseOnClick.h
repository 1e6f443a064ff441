#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Content {

/// The content's wiring of a close button for a window that has no code of its own: a click on
/// the button on this object destroys `window`, as an editor would bind the button.
class CloseOnClick : public Engine::Behaviour {
public:
    /// The window to close (scene content).
    Engine::Ref<Engine::GameObject> window;

    void Awake() override;
};

}  // namespace Content
