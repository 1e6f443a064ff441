#pragma once

#include "game/Components/UI/CarShop/UpgradeRow.h"

namespace Components::UI::CarShop {

/// The skill row: the skill's damage multiplier, range and energy cost by `SkillLevel`.
class SkillItem final : public UpgradeRow {
public:
    SkillItem() : UpgradeRow({Key::BuyBtn, Key::Price, Key::Level, Key::Attr, Key::Attr1, Key::Attr2}) {}

protected:
    [[nodiscard]] State Read() const override;
};

}  // namespace Components::UI::CarShop
