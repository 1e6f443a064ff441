/*
 * Turns queued pointer reports into clicks on UI controls. Input drains the queue and compares
 * each report with pointerDown, so Press runs on the change to down, and Release or Cancel on the
 * change to up. The pressed control is held between those calls and must still be under the
 * pointer at release. Press and Release both look it up through ControlAt, which climbs the
 * hierarchy from the graphic RaycastTop returns.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Engine {

// The pointer state behind Input is static, so reports left from before this module was built are
// dropped here.
EventSystem::EventSystem() { Engine::Input::Reset(); }

EventSystem* EventSystem::Get() {
    return Runtime::Exists() ? Runtime::Current().GetModule<EventSystem>() : nullptr;
}

void EventSystem::Input() {
    for (const Engine::Input::PointerEvent& event : Engine::Input::TakeEvents()) {
        if (event.down && !pointerDown) Press(event.position);
        if (!event.down && pointerDown) {
            if (event.cancelled)
                Cancel();
            else
                Release(event.position);
        }
        pointerDown = event.down;
    }
}

void EventSystem::Press(glm::vec2 screen) {
    Selectable* control = ControlAt(screen);
    // A control that is not interactable still takes the hit: the press is refused here, not
    // passed on to a parent.
    pressed = control && control->IsInteractable() ? control : nullptr;
    if (Selectable* target = pressed.get()) target->pressed = true;
}

void EventSystem::Cancel() {
    if (Selectable* target = pressed.get()) target->pressed = false;
    pressed = nullptr;
}

void EventSystem::Release(glm::vec2 screen) {
    Selectable* target = pressed.get();
    // Cleared before the listener runs, so the press is over whatever OnPointerClick does.
    pressed = nullptr;
    if (!target) return;
    target->pressed = false;
    if (ControlAt(screen) != target || !target->IsInteractable()) return;
    clickedId = target->GetInstanceID();
    ++clicks;
    // A failing listener is logged; the pointer events and the frame go on.
    Guard("OnPointerClick", target->name(), [&] { target->OnPointerClick(); });
}

Graphic* EventSystem::RaycastTop(glm::vec2 screen) const {
    // Flips y to a top-left origin: on a screen 720 high, y = 100 becomes 620.
    const glm::vec2 raster{screen.x, static_cast<float>(Screen::height()) - screen.y};
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<CanvasItem> items = (*canvas)->Collect();
        const glm::mat3 toRaster = (*canvas)->WorldToRasterMatrix();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->graphic->raycastTarget || !item->blocksRaycasts) continue;
            const glm::mat3 localToRaster = toRaster * item->localToWorld;
            // A graphic scaled to nothing covers no point.
            if (std::abs(glm::determinant(localToRaster)) < 1e-9f) continue;
            const glm::vec2 local = RenderContext::Apply(glm::inverse(localToRaster), raster);
            if (item->graphic->Raycast(local, item->rect)) return item->graphic;
        }
    }
    return nullptr;
}

Selectable* EventSystem::ControlAt(glm::vec2 screen) const {
    Graphic* hit = RaycastTop(screen);
    // The nearest active and enabled Selectable wins; a disabled one is passed over and the climb
    // goes on.
    for (const Transform* up = hit ? hit->transform() : nullptr; up; up = up->parent())
        for (const auto& component : up->gameObject()->Components())
            if (auto* control = dynamic_cast<Selectable*>(component.get());
                control && control->isActiveAndEnabled())
                return control;
    return nullptr;
}

}  // namespace Engine
