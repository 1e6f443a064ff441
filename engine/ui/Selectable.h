#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class EventSystem;

/// Base of the UI controls that take clicks (Button, Toggle). A click reaches the first enabled
/// selectable on the topmost raycast target under the pointer or above it; a control that is not
/// interactable swallows it. Its target graphic is tinted for the normal, pressed and disabled states.
class Selectable : public Behaviour {
public:
    /// False: clicks are refused and the target graphic shows disabledColor.
    bool interactable = true;
    /// The graphic that shows the state; unset: the Graphic on the same object (taken in Awake).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// True when enabled and interactable, and no enabled CanvasGroup above says otherwise.
    [[nodiscard]] bool IsInteractable() const;
    /// True while the pointer that went down on this control is still down.
    [[nodiscard]] bool isPressed() const noexcept { return pressed; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    /// A completed click (press and release on this control while interactable).
    virtual void OnPointerClick() = 0;

private:
    friend class EventSystem;
    bool pressed = false;
};

}  // namespace Engine
