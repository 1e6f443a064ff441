#pragma once

#include "game/Components/UI/CarShop/UpgradeRow.h"

namespace Components::UI::CarShop {

/// The carriage row: how many followers ride along (`MaxFollowers`), up to four; no table.
class SpaceItem final : public UpgradeRow {
public:
    /// The team slots the carriage can grow to.
    static constexpr int MaxSpace = 4;

    SpaceItem() : UpgradeRow({Key::BuyBtn, Key::Price, Key::Level, Key::Attr}) {}

protected:
    [[nodiscard]] State Read() const override;
};

}  // namespace Components::UI::CarShop
