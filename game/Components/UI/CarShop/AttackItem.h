#pragma once

#include "game/Components/UI/CarShop/UpgradeRow.h"

namespace Components::UI::CarShop {

/// The talisman row: the turret's attack, attack speed and critical rate by `AttackLevel`.
class AttackItem final : public UpgradeRow {
public:
    AttackItem() : UpgradeRow({Key::BuyBtn, Key::Price, Key::Level, Key::Attr, Key::Attr1, Key::Attr2}) {}

protected:
    [[nodiscard]] State Read() const override;
};

}  // namespace Components::UI::CarShop
