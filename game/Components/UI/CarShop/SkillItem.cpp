/*
 * Supplies the skill row of the shop: Read combines the profile's level and cost with lines for
 * damage multiplier, range and cost in use, taken from the matching table rows.
 */
#include "game/Components/UI/CarShop/SkillItem.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::CarShop {

using Helper::NumberText;

UpgradeRow::State SkillItem::Read() const {
    const Manager::Player& player = Profile();
    const Levels rows = LevelsOf(player.SkillLevel);
    return {player.SkillLevel,
            player.SkillUpgradeCost,
            rows.upgradable,
            {TableLine("技能伤害倍率", "", rows,
                       [](const Configs::PlayerConfig& c) {
                           // Shown as a plain factor without "%", the same number by which
                           // Skill::Awake multiplies the player's attack.
                           return NumberText::Of(c.skillConfig.damageMultiplier);
                       }),
             TableLine("技能范围", "", rows,
                       [](const Configs::PlayerConfig& c) { return NumberText::Of(c.skillConfig.range); }),
             TableLine("技能消耗", "", rows,
                       [](const Configs::PlayerConfig& c) { return NumberText::Of(c.skillConfig.cost); })}};
}

}  // namespace Components::UI::CarShop
