// The skill button in a battle: the cost, the missing target, the area's size and damage.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/Components/Skill.h"
#include "tests/fixtures/BattleWorld.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;

namespace {

struct SkillTest : ::testing::Test {
    BattleWorld battle;
    Button* button = nullptr;

    void SetUp() override {
        battle.Quiet();
        button = GameObject::Find("SkillBtn")->GetComponent<Button>();
    }
    /// Waits out the button's cooldown (38 waits of 0.02 s, two frames each).
    void CoolDown() { battle.game.Run(1.4); }
    void Cast() { ASSERT_TRUE(UiTestDriver::Click(button)); }
};

TEST_F(SkillTest, ShortEnergyRefusesAndNoTargetKeepsTheCostSpent) {
    battle.run->Energy = 2;  // level 1 costs 3
    Cast();
    EXPECT_EQ(battle.run->Energy, 2);
    EXPECT_EQ(battle.Toasts(), std::vector<std::string>{"能量不足"});
    battle.run->Energy = 10;
    CoolDown();
    Cast();
    EXPECT_EQ(battle.run->Energy, 7);
    EXPECT_EQ(battle.Toasts().back(), "没有目标");
    EXPECT_TRUE(battle.Shots<Components::Skill>().empty());
}

TEST_F(SkillTest, TheAreaLandsOnTheNearestEnemyGrowsToItsRangeAndHurtsOnlyEnemies) {
    // Cast at once: the enemies' first shots come more than half a second later.
    auto* near = battle.Summon("PaperMan", false, {-1.0f, -1.0f, 0.0f});
    auto* far = battle.Summon("PaperMan", false, {2.0f, -1.0f, 0.0f});
    auto* friendly = battle.Summon("PaperMan", true, {-1.3f, -1.0f, 0.0f});
    battle.run->Energy = 3;
    Cast();
    EXPECT_EQ(battle.run->Energy, 0) << "energy equal to the cost casts";
    battle.game.runtime.Step();
    const auto effects = battle.Shots<Components::Skill>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform()->position(), glm::vec3(-1.0f, -1.0f, 0.0f))
        << "where the nearest stood";
    EXPECT_EQ(effects[0]->transform()->localScale(), glm::vec3(2.0f)) << "level 1 range";
    battle.game.Run(0.1);
    // Level 1: multiplier 2 x turret attack 10, no critical or dodge roll.
    EXPECT_EQ(near->CurStateData.CurHealth, near->CurStateData.MaxHealth - 20.0f);
    EXPECT_EQ(far->CurStateData.CurHealth, far->CurStateData.MaxHealth);
    EXPECT_EQ(friendly->CurStateData.CurHealth, friendly->CurStateData.MaxHealth);
    battle.game.Run(2.0);
    EXPECT_TRUE(battle.Shots<Components::Skill>().empty()) << "gone after 2 s";
}

}  // namespace
