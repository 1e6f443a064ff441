#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// An on/off control: a click flips isOn, shows its check-mark object while on, and tells the
/// onValueChanged listeners the new value.
class Toggle final : public Selectable {
public:
    /// The check mark, active exactly while isOn.
    Ref<GameObject> graphic;
    /// Listeners of value changes; added in code, so clones start with none.
    Event<bool> onValueChanged{"onValueChanged handler"};

    [[nodiscard]] bool isOn() const noexcept { return on; }
    /// Sets the value; listeners hear of a change.
    void SetIsOn(bool value);
    /// Sets the value and the check mark without telling the listeners.
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;

protected:
    void OnPointerClick() override { SetIsOn(!on); }

private:
    bool on = false;
};

}  // namespace Engine
