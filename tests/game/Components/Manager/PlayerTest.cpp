#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/Components/Helper/Helper.h"
#include "game/Components/Manager/Player.h"

using namespace Engine;
using Components::Manager::Player;

namespace {

TEST(Player, StartsEmptyThenTakesTheStartValuesWithTwoSeparateLists) {
    Runtime runtime;
    auto* player = GameObject::Create("Player")->AddComponent<Player>();
    EXPECT_EQ(player->CurLevelId, 0);
    EXPECT_EQ(player->CurFollowers, nullptr);

    player->Coin = 50;
    player->UpdatePlayerInfo();
    auto oldTeam = player->CurFollowers;
    (*oldTeam)[0].Level = 7;
    player->UpdatePlayerInfo();

    EXPECT_EQ(player->CurLevelId, 1);
    EXPECT_EQ(player->MaxFollowers, 1);
    for (int value : {player->AttackLevel, player->AttackUpgradeCost, player->HealthLevel,
                      player->HealthUpgradeCost, player->SkillLevel, player->SkillUpgradeCost})
        EXPECT_EQ(value, 1);
    EXPECT_EQ(player->Coin, 50) << "tickets are left as they are";
    EXPECT_EQ(player->MaxFollowersUpgradeCost, 0);
    ASSERT_EQ(player->CurFollowers->size(), 1u);
    EXPECT_EQ((*player->CurFollowers)[0].FollowerID, "db8b98352ed8454d829da116bd24ba2e");
    EXPECT_EQ((*player->CurFollowers)[0].Level, 1);
    EXPECT_EQ((*oldTeam)[0].Level, 7) << "the old list is dropped, not reset";
    (*player->CurFollowers)[0].Level = 3;
    EXPECT_EQ((*player->AllFollowers)[0].Level, 1) << "team and owned list are separate records";
    EXPECT_TRUE(player->UpdateByServer().IsCompleted());
}

TEST(Helper, RemoveAllChildrenDestroysActiveChildrenAtTheEndOfTheFrame) {
    Runtime runtime;
    GameObject* list = GameObject::Create("List");
    GameObject* a = GameObject::Create("a", list->transform());
    GameObject::Create("a-hidden-grandchild", a->transform())->SetActive(false);
    GameObject::Create("b", list->transform());
    GameObject* hidden = GameObject::Create("hidden", list->transform());
    GameObject::Create("under-hidden", hidden->transform());
    hidden->SetActive(false);

    Components::Helper::Helper::RemoveAllChildren(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 3) << "still there until the end of the frame";
    runtime.Step();
    ASSERT_EQ(list->transform()->childCount(), 1);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject(), hidden);
    EXPECT_EQ(hidden->transform()->childCount(), 1);
}

}  // namespace
