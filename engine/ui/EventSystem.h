#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// The UI pointer module (frame step 1). It takes the pointer reports of Input in order: a press
/// picks the control under the pointer, a release over the same control clicks it. The pointer
/// hits the topmost raycast target: canvases from the highest sortingOrder down, inside a canvas
/// the last drawn first; inactive objects, disabled graphics and canvas groups that do not block
/// raycasts are passed over, and the target stops everything below it, control or not.
class EventSystem final : public Module {
public:
    EventSystem();

    /// The running runtime's event system, or nullptr.
    static EventSystem* Get();

    void Input() override;

    /// The topmost raycast target under a screen point (origin bottom-left), or nullptr.
    [[nodiscard]] Graphic* RaycastTop(glm::vec2 screen) const;
    /// The control a click at the point would go to (it may refuse it), or nullptr.
    [[nodiscard]] Selectable* ControlAt(glm::vec2 screen) const;
    /// Instance id of the control that received the last click (0: none yet).
    [[nodiscard]] int lastClickedId() const noexcept { return clickedId; }
    /// Clicks delivered so far.
    [[nodiscard]] int clickCount() const noexcept { return clicks; }

private:
    void Press(glm::vec2 screen);
    void Release(glm::vec2 screen);
    /// Ends the press without a click.
    void Cancel();

    Ref<Selectable> pressed;
    int clickedId = 0;
    int clicks = 0;
    bool pointerDown = false;
};

}  // namespace Engine
