/*
 * Builds a shop row straight from the profile, using the follower limit as both the level and the
 * value shown.
 */
#include "game/Components/UI/CarShop/SpaceItem.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::CarShop {

using Helper::NumberText;

UpgradeRow::State SpaceItem::Read() const {
    const Manager::Player& player = Profile();
    const int space = player.MaxFollowers;
    // At a limit of 4 the next value 5 is still built, but the row does not print it because
    // upgradable is false.
    return {space,
            player.MaxFollowersUpgradeCost,
            space < MaxSpace,
            {Line{"上阵尸从", "", NumberText::Of(space), NumberText::Of(space + 1)}}};
}

}  // namespace Components::UI::CarShop
