/*
 * Keeps value and check mark in step; both are updated before listeners run, and setting the same
 * value again notifies nobody.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    SetIsOnWithoutNotify(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    if (GameObject* mark = graphic.get()) mark->SetActive(on);
}

void Toggle::SetIsOn(bool value) {
    const bool changed = value != on;
    SetIsOnWithoutNotify(value);
    if (changed) onValueChanged.InvokeFrom(name(), on);
}

}  // namespace Engine
