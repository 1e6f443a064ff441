#pragma once

namespace Engine {

/// An engine layer that takes part in the frame (physics, UI input, tweens, rendering).
/// The runtime calls each module's steps in the frame order, modules in the order they were added.
class Module {
public:
    virtual ~Module() = default;
    /// Frame step 1: input and UI pointer events.
    virtual void Input() {}
    /// Frame step 2, once per physics step, after the behaviours' FixedUpdate.
    virtual void FixedStep() {}
    /// Frame step 5: tweens.
    virtual void Animate() {}
    /// Frame step 7: drawing.
    virtual void Render() {}
    /// Frame step 8, after pending destroys.
    virtual void EndOfFrame() {}
};

}  // namespace Engine
