/*
 * Plays pointer input into the running Runtime and judges the outcome from the EventSystem or from
 * the control itself. Each action steps real frames, so other objects in the runtime advance as
 * well.
 */
#include "tests/support/UiTestDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace Engine {

void UiTestDriver::ClickAt(glm::vec2 screen) {
    // Press and release are both set before the single step, so one frame has to handle the whole
    // click.
    Input::SetPointer(screen.x, screen.y, true);
    Input::SetPointer(screen.x, screen.y, false);
    Runtime::Current().Step();
}

bool UiTestDriver::Reaches(const Selectable* control) {
    EventSystem* events = EventSystem::Get();
    if (!events || !control) {
        Debug::LogError("UiTestDriver: no EventSystem module or no control to reach");
        return false;
    }
    const glm::vec2 centre = Canvas::ScreenCenterOf(control);
    // Read before the step, because that frame may change the control's state.
    const bool interactable = control->IsInteractable();
    Input::SetPointer(centre.x, centre.y, true);
    Runtime::Current().Step();
    // An enabled control must show as pressed; for a disabled one the hit test at its centre
    // decides instead.
    const bool reached = interactable ? control->isPressed() : events->ControlAt(centre) == control;
    Input::SetPointer(-1.0f, -1.0f, false);
    Runtime::Current().Step();
    return reached;
}

bool UiTestDriver::Click(const Selectable* control) {
    EventSystem* events = EventSystem::Get();
    if (!events) {
        Debug::LogError("UiTestDriver: no EventSystem module in the runtime");
        return false;
    }
    if (!control) {
        Debug::LogError("UiTestDriver: no control to click");
        return false;
    }
    const int id = control->GetInstanceID();
    // The count tells this click from an earlier one on the same control, whose id would still be
    // the last clicked.
    const int clicksBefore = events->clickCount();
    ClickAt(Canvas::ScreenCenterOf(control));
    // Compared by id: the click may have destroyed the control.
    return events->clickCount() != clicksBefore && events->lastClickedId() == id;
}

}  // namespace Engine
