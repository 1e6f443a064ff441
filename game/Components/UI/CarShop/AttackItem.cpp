/*
 * Supplies the attack row of the shop with its current state. Read takes level and cost from the
 * player's profile, looks up the matching table rows and has TableLine build the three lines, with
 * a lambda picking the value for each.
 */
#include "game/Components/UI/CarShop/AttackItem.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::CarShop {

using Helper::NumberText;

UpgradeRow::State AttackItem::Read() const {
    const Manager::Player& player = Profile();
    const Levels rows = LevelsOf(player.AttackLevel);
    return {
        player.AttackLevel,
        player.AttackUpgradeCost,
        rows.upgradable,
        {TableLine("符咒攻击力", "", rows,
                   [](const Configs::PlayerConfig& c) { return NumberText::Of(c.attackConfig.attack); }),
         TableLine("符咒攻击速度", "", rows,
                   [](const Configs::PlayerConfig& c) { return NumberText::Of(c.attackConfig.attackSpeed); }),
         TableLine("符咒暴击率", "%", rows, [](const Configs::PlayerConfig& c) {
             // The table holds a fraction, so 0.25 becomes 25 in front of the "%" sign.
             return NumberText::Of(c.attackConfig.critical * 100.0f);
         })}};
}

}  // namespace Components::UI::CarShop
