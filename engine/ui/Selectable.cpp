/*
 * Decides whether a control can be used and tints its target graphic to match. The state is polled
 * in each LateUpdate, so a changed flag or CanvasGroup shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

// Leaves out pressed, so a copy made during a press starts released.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor) {}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the control's own object, so a CanvasGroup beside it counts too; one enabled group
    // with interactable off is enough to refuse.
    for (const Transform* up = transform(); up; up = up->parent())
        for (const auto& component : up->gameObject()->Components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->isActiveAndEnabled() && !group->interactable)
                return false;
    return true;
}

void Selectable::LateUpdate() {
    if (Graphic* graphic = targetGraphic.get())
        graphic->SetStateTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor);
}

void Selectable::OnDisable() {
    pressed = false;
    if (Graphic* graphic = targetGraphic.get()) graphic->SetStateTint(Color::white());
}

}  // namespace Engine
