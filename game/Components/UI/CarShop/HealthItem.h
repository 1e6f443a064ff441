#pragma once

#include "game/Components/UI/CarShop/UpgradeRow.h"

namespace Components::UI::CarShop {

/// The town row: the player's town health and dodge chance by `HealthLevel`.
class HealthItem final : public UpgradeRow {
public:
    HealthItem() : UpgradeRow({Key::Level, Key::Attr, Key::Attr1, Key::Price, Key::BuyBtn}) {}

protected:
    [[nodiscard]] State Read() const override;
};

}  // namespace Components::UI::CarShop
