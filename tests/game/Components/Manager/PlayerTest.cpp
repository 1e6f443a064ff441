/*
 * Tests the player profile's reset and start values, and the helper that empties a list of
 * children. Progress flattens a profile into one value, which lets a played and a fresh profile be
 * compared after the same reset. The start values are then looked up in the game's tables, which
 * needs a full GameWorld, while the other tests run on a bare Runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/Components/Helper/Helper.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;
using Components::Manager::Player;

namespace {

/// What a run and the shops change in a profile, as one comparable value.
auto Progress(const Player& player) {
    std::vector<std::pair<std::string, int>> team, owned;
    // A list that is not set yet counts as empty, so a profile can be captured before its first
    // UpdatePlayerInfo.
    if (player.CurFollowers)
        for (const auto& follower : *player.CurFollowers)
            team.emplace_back(follower.FollowerID, follower.Level);
    if (player.AllFollowers)
        for (const auto& follower : *player.AllFollowers)
            owned.emplace_back(follower.FollowerID, follower.Level);
    // Coin is left out because a reset keeps it. The tuple holds copies, so a result captured
    // earlier does not follow later changes to the player.
    return std::tuple{player.CurLevelId,
                      player.MaxFollowers,
                      player.AttackLevel,
                      player.AttackUpgradeCost,
                      player.HealthLevel,
                      player.HealthUpgradeCost,
                      player.SkillLevel,
                      player.SkillUpgradeCost,
                      team,
                      owned};
}

TEST(Player, ResettingAPlayedProfileGivesTheStartOfAFreshOne) {
    Runtime runtime;
    auto* fresh = GameObject::Create("Fresh")->AddComponent<Player>();
    const auto empty = Progress(*fresh);
    fresh->UpdatePlayerInfo();
    EXPECT_NE(Progress(*fresh), empty) << "the start sets the profile up";

    auto* played = GameObject::Create("Played")->AddComponent<Player>();
    played->UpdatePlayerInfo();
    played->Coin = 50;
    played->CurLevelId = 4;
    played->MaxFollowers = 3;
    for (int* value : {&played->AttackLevel, &played->AttackUpgradeCost, &played->HealthLevel,
                       &played->HealthUpgradeCost, &played->SkillLevel, &played->SkillUpgradeCost})
        *value = 5;
    played->CurFollowers->push_back({"another", 2});
    played->AllFollowers->push_back({"another", 2});
    // Holding the old list shows whether the reset builds a new one: a reset in place would turn
    // the 7 set below back into 1.
    const auto oldTeam = played->CurFollowers;
    (*oldTeam)[0].Level = 7;
    played->UpdatePlayerInfo();

    EXPECT_EQ(Progress(*played), Progress(*fresh));
    EXPECT_EQ(played->Coin, 50) << "tickets are left as they are";
    EXPECT_EQ((*oldTeam)[0].Level, 7) << "the old list is dropped, not reset";
    (*played->CurFollowers)[0].Level = 3;
    EXPECT_EQ((*played->AllFollowers)[0].Level, 1) << "team and owned list are separate records";
    EXPECT_TRUE(played->UpdateByServer().IsCompleted());
}

TEST(Player, TheStartProfileNamesRowsOfTheTables) {
    GameWorld game;
    const auto root = Components::Manager::MainController::Instance();
    Player& player = *root->Player();
    player.UpdatePlayerInfo();
    const auto& tables = *root->ConfigManager();
    for (const auto& follower : *player.CurFollowers)
        EXPECT_TRUE(tables.followerConfigs->Get(follower.FollowerID)) << follower.FollowerID;
    for (int level : {player.AttackLevel, player.HealthLevel, player.SkillLevel})
        EXPECT_TRUE(tables.playerConfigs->Get(level)) << level;
    // CurLevelId is matched against a stage's part, so the rows are searched instead of being
    // fetched by id.
    const auto& stages = tables.stageConfigs->configs;
    EXPECT_TRUE(std::any_of(stages.begin(), stages.end(),
                            [&](const auto& stage) { return stage.part == player.CurLevelId; }))
        << "stage " << player.CurLevelId;
}

TEST(Helper, RemoveAllChildrenDestroysActiveChildrenAtTheEndOfTheFrame) {
    Runtime runtime;
    GameObject* list = GameObject::Create("List");
    GameObject* a = GameObject::Create("a", list->transform());
    // An inactive object below an active child must not keep that child from being removed.
    GameObject::Create("a-hidden-grandchild", a->transform())->SetActive(false);
    GameObject::Create("b", list->transform());
    GameObject* hidden = GameObject::Create("hidden", list->transform());
    GameObject::Create("under-hidden", hidden->transform());
    hidden->SetActive(false);

    Components::Helper::Helper::RemoveAllChildren(list->transform());
    // Of the three, a and b are only marked here; the step removes them and leaves 3 - 2 = 1, the
    // inactive child.
    EXPECT_EQ(list->transform()->childCount(), 3) << "still there until the end of the frame";
    runtime.Step();
    ASSERT_EQ(list->transform()->childCount(), 1);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject(), hidden);
    // The object below the inactive child stays too, though it was not deactivated itself.
    EXPECT_EQ(hidden->transform()->childCount(), 1);
}

}  // namespace
