#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Selectable.h"

namespace Engine {

/// Clicks as a user does, for tests: the pointer goes down and up at a point of the screen and one
/// frame runs, so blockers, inactive objects, canvas groups and interactable all count.
class UiTestDriver {
public:
    /// Clicks at the control's screen centre and steps one frame. True when that control got the
    /// click. Needs an EventSystem module (an error line otherwise).
    static bool Click(const Selectable* control);
    /// Presses and releases the pointer at a screen point and steps one frame.
    static void ClickAt(glm::vec2 screen);
    /// True when a finger put down at the control's screen centre lands on it: the pointer goes
    /// down there and one frame runs; an interactable control must have taken the press, another
    /// must be the control under the point. The finger then slides off the screen and lifts, so
    /// nothing is clicked.
    static bool Reaches(const Selectable* control);
};

}  // namespace Engine
