/*
 * On waking, subscribes a click handler to this object's button; with no `window` set, a click
 * does nothing.
 */
#include "content/Behaviours/CloseOnClick.h"

#include "engine/ui/Button.h"

namespace Content {

void CloseOnClick::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, [this] {
            if (window) Destroy(window.get());
        });
}

}  // namespace Content
