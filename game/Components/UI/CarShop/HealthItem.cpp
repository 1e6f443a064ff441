/*
 * Supplies the health row of the shop: Read combines the profile's level and cost with two lines
 * built from the matching table rows.
 */
#include "game/Components/UI/CarShop/HealthItem.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::CarShop {

using Helper::NumberText;

UpgradeRow::State HealthItem::Read() const {
    const Manager::Player& player = Profile();
    const Levels rows = LevelsOf(player.HealthLevel);
    return {player.HealthLevel,
            player.HealthUpgradeCost,
            rows.upgradable,
            {TableLine("最大生命", "", rows,
                       [](const Configs::PlayerConfig& c) { return NumberText::Of(c.healthConfig.health); }),
             TableLine("闪避概率", "%", rows, [](const Configs::PlayerConfig& c) {
                 // Dodge is stored as a fraction, so 0.05 is shown as 5 with the "%" sign.
                 return NumberText::Of(c.healthConfig.dodge * 100.0f);
             })}};
}

}  // namespace Components::UI::CarShop
