/*
 * Finds the close button through the window's collector and ties its click to destroying the
 * window object.
 */
#include "game/Components/UI/CarShop/CarShop.h"

namespace Components::UI::CarShop {

void CarShop::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    closeBtn = rc->GetComponent<Engine::Button>(Key::CloseBtn);
    if (closeBtn) closeBtn->onClick.Subscribe(this, [this] { Destroy(gameObject()); });
}

}  // namespace Components::UI::CarShop
