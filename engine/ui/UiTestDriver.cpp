/*
 * Simulates clicks on UI controls by turning an element's centre into a screen point, feeding a
 * press and release to Input and stepping the runtime once. Click then reads the EventSystem's
 * counters to tell whether that very control took the click.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

glm::vec2 UiTestDriver::ScreenCenter(const Component* element) {
    const Canvas* canvas = nullptr;
    for (const Transform* up = element ? element->transform() : nullptr; up; up = up->parent())
        if (const auto* found = up->gameObject()->GetComponent<Canvas>()) canvas = found;  // the outermost
    if (!canvas) {
        Debug::LogError(std::string("UiTestDriver: '") + (element ? element->name() : "null") + "' is on no canvas");
        return {-1.0f, -1.0f};
    }
    // Layout must be current before the rect and matrices are read, or the point could be where
    // the element used to be.
    Canvas::ForceUpdateCanvases();
    const auto* layout = element->GetComponent<RectTransform>();
    const glm::vec2 local = layout ? layout->rect().center() : glm::vec2(0.0f);
    const glm::mat3 toRaster =
        canvas->WorldToRasterMatrix() * RenderContext::ToAffine2D(element->transform()->localToWorldMatrix());
    const glm::vec2 raster = RenderContext::Apply(toRaster, local);
    // Flips y between raster and screen: on a screen 1280 high, raster y 200 becomes 1080.
    return {raster.x, static_cast<float>(Screen::height()) - raster.y};
}

void UiTestDriver::ClickAt(glm::vec2 screen) {
    Input::SetPointer(screen.x, screen.y, true);
    Input::SetPointer(screen.x, screen.y, false);
    Runtime::Current().Step();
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
    // The last clicked id may still name this control from an earlier click, so the count must
    // change as well.
    const int clicksBefore = events->clickCount();
    ClickAt(ScreenCenter(control));
    // Compared by id: the click may have destroyed the control.
    return events->clickCount() != clicksBefore && events->lastClickedId() == id;
}

}  // namespace Engine
