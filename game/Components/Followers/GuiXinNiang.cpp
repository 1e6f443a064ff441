#include "game/Components/Followers/GuiXinNiang.h"

namespace Components::Followers {
namespace {

/// The minion kind of the follower table.
constexpr const char* kMinionId = "efc2afe922b541da8d1635613157adc1";

}  // namespace

void GuiXinNiang::Attack(Engine::Transform* target) {
    if (++attackCount == 6) {
        Split(true);
        Split(false);
        attackCount = 0;
    }
    ShootStraight(target);
}

void GuiXinNiang::Split(bool isUp) { SummonBeside(kMinionId, isUp); }

}  // namespace Components::Followers
