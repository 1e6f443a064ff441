/*
 * Returns the profile to its start values in memory, replacing both follower lists with new ones.
 * Energy, MaxEnergy, Coin, Spirit and MaxFollowersUpgradeCost are not assigned and keep what they
 * hold.
 */
#include "game/Components/Manager/Player.h"

namespace Components::Manager {

void Player::UpdatePlayerInfo() {
    CurLevelId = 1;
    MaxFollowers = 1;
    AttackLevel = 1;
    AttackUpgradeCost = 1;
    HealthLevel = 1;
    HealthUpgradeCost = 1;
    SkillLevel = 1;
    SkillUpgradeCost = 1;
    CurFollowers = std::make_shared<std::vector<HFollower>>(std::vector<HFollower>{{StartFollowerId, 1}});
    AllFollowers =
        std::make_shared<std::vector<HFollowerInfo>>(std::vector<HFollowerInfo>{{StartFollowerId, 1}});
}

Engine::Task<> Player::UpdateByServer() { co_return; }

}  // namespace Components::Manager
