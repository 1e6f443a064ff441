// Follower behaviour and kinds: targeting and its inclusive ranges, the anti-stuck walk, death at
// the attack's time scale with the drop at the end of "die", and the two summoning kinds.
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/Skeleton.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "game/Components/Followers/ShuiGui.h"
#include "tests/fixtures/BattleWorld.h"

using namespace Engine;
using Components::Followers::Follower;

namespace {

struct FollowerTest : ::testing::Test {
    BattleWorld battle{{"PaperMan"}};
    void SetUp() override { battle.Quiet(); }

    // Reads the attack from the body, which a follower freezes completely while attacking. A body
    // frozen by hand, such as the target's in the range test, would read as attacking too.
    static bool Attacking(const Follower* follower) {
        return follower->GetComponent<Rigidbody2D>()->constraints == RigidbodyConstraints2D::FreezeAll;
    }
    std::vector<Follower*> Side(bool isPlayer) const {
        std::vector<Follower*> out;
        for (auto* follower : GameObject::Find("FollowerContent")->GetComponentsInChildren<Follower>())
            if (follower->CurStateData.IsPlayer == isPlayer) out.push_back(follower);
        return out;
    }
};

TEST_F(FollowerTest, AnEnemyExactlyAtRangeIsAttackedBeforeATownInRange) {
    // PaperMan's range is 4; the enemy town stands at x 3.6 (1080 x 1920).
    const glm::vec3 town = battle.manager()->EnemyTown()->transform()->position();
    // The town is 3 units to the right of the shooter and the target exactly 4 units above it.
    // Both are within the range of 4 and the town is nearer, so choosing the target shows that
    // followers come before towns.
    Follower* shooter = battle.Summon("PaperMan", true, {town.x - 3.0f, town.y, 0.0f});
    Follower* target = battle.Summon("PaperMan", false, {town.x - 3.0f, town.y + 4.0f, 0.0f});
    // Freezing the body keeps physics from pushing the target; even a small drift would spoil the
    // exact distance of 4.
    target->GetComponent<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeAll;
    target->SetEnabled(false);  // it stands still
    battle.game.runtime.Step();
    EXPECT_TRUE(Attacking(shooter)) << "a distance equal to the range attacks";
    battle.game.Run(0.6);  // the "Attack" event comes at 0.55 of the cycle
    const auto shots = battle.Shots<Components::Bullet::SingleBullet>();
    ASSERT_EQ(shots.size(), 1u);
    // The town is level with the shooter, so a shot at it would have almost no vertical speed.
    EXPECT_GT(shots[0]->GetComponent<Rigidbody2D>()->velocity().y, 4.0f)
        << "shot up at the follower, not at the town";
}

TEST_F(FollowerTest, AMeleeFollowerFacingOnlyFlyersWalksToTheTown) {
    Follower* imp = battle.Summon("Imp", true, {-2.0f, -1.0f, 0.0f});
    // The ghost is 1 unit from the imp, far nearer than the town, so distance alone would make it
    // the target.
    battle.Summon("LanternGhost", false, {-1.0f, -1.0f, 0.0f})->SetEnabled(false);
    battle.game.runtime.Step();
    EXPECT_FALSE(Attacking(imp));
    const glm::vec2 v = imp->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 1.5f) << "on its way to the enemy town";
}

TEST_F(FollowerTest, AStuckFollowerWalksForwardAndSideways) {
    Follower* paper = battle.Summon("PaperMan", true, {-3.0f, 0.0f, 0.0f});
    // The anti-stuck rule has to take effect within these nine frames.
    for (int frame = 0; frame < 9; ++frame) {
        // The position is put back before each step, so the follower makes no lasting progress
        // although its velocity is still being set.
        paper->transform()->SetPosition({-3.0f, 0.0f, 0.0f});  // held in place, as behind a crowd
        battle.game.runtime.Step();
    }
    const float speed = paper->CurStateData.Speed;
    const glm::vec2 v = paper->GetComponent<Rigidbody2D>()->velocity();
    // Forward and sideways parts both have the full Speed, so the diagonal walk is faster than the
    // straight one: a speed of 1 gives (1, 1) or (1, -1), about 1.41 long.
    EXPECT_NEAR(v.x, speed, 1e-4f);
    EXPECT_NEAR(std::abs(v.y), speed, 1e-4f) << "45 degrees up or down";
}

TEST_F(FollowerTest, DeathPlaysAtTheAttacksTimeScaleAndTheEnemyDropsAtTheEndOfDie) {
    const glm::vec3 town = battle.manager()->PlayerTown()->transform()->position();
    // Imp: attack speed 1.2 on a 1 s "attack", so its cycle plays at 1.2.
    Follower* imp = battle.Summon("Imp", false, {town.x + 1.0f, town.y, 0.0f});
    // Far from the player's town, this one dies while walking and gives the scale of 1 to compare
    // with the imp's 1.2.
    Follower* walker = battle.Summon("PaperMan", false, {4.0f, 3.0f, 0.0f});
    battle.game.Run(0.1);
    ASSERT_TRUE(Attacking(imp));
    const float attackScale = imp->Spine()->state().timeScale();
    EXPECT_NEAR(attackScale, 1.2f, 1e-4f);
    const int coins = battle.run->Coins;
    imp->TakeDamage(1000.0f);
    walker->TakeDamage(1000.0f);
    EXPECT_EQ(imp->CurStateData.CurHealth, 0.0f) << "stored as 0";
    // The dying followers stop being targets at once, although their objects stay until "die" has
    // played.
    EXPECT_EQ(battle.manager()->GetClosestFollower(battle.manager()->PlayerTown()->transform(), true),
              nullptr);
    battle.game.Run(0.1);
    EXPECT_EQ(imp->Spine()->state().timeScale(), attackScale);
    EXPECT_EQ(walker->Spine()->state().timeScale(), 1.0f);
    EXPECT_EQ(battle.run->Coins, coins) << "no drop before \"die\" ends";
    battle.game.Run(1.0);
    const auto& table = *battle.root->ConfigManager()->followerConfigs;
    // Two deaths must pay exactly two drops; the amounts come from the table, so a change of
    // balance there does not break the test.
    EXPECT_EQ(battle.run->Coins,
              coins + table.Get(battle.Id("Imp"))->coinDrop + table.Get(battle.Id("PaperMan"))->coinDrop)
        << "both drops, at the end of \"die\"";
    EXPECT_TRUE(Side(false).empty());
}

TEST_F(FollowerTest, AHealthPastTheIntRangeIsSummedWithoutOverflow) {
    // The rows are changed in a copy that then replaces the shared table, which leaves the
    // original untouched. The swap has to come before Summon, which works out the health.
    auto table = std::make_shared<Configs::FollowerConfigs>(*battle.root->ConfigManager()->followerConfigs);
    for (Configs::FollowerConfig& row : table->configs)
        row.health = row.extraHealth = std::numeric_limits<int>::max();
    battle.root->ConfigManager()->followerConfigs = table;
    const Follower* enemy = battle.Summon("PaperMan", false, {3.0f, 0.0f, 0.0f}, 3);
    // At level 3 the sum is the base health plus two times the extra health, 3 x 2147483647, which
    // an int cannot hold. Adding in int before converting to float would overflow.
    EXPECT_FLOAT_EQ(enemy->CurStateData.MaxHealth, 6442450941.0f) << "three times the int's largest value";
    EXPECT_FLOAT_EQ(enemy->CurStateData.CurHealth, enemy->CurStateData.MaxHealth);
}

TEST_F(FollowerTest, EverySixthAttackTheBrideCallsTwoMinionsAndTheWaterGhostSplits) {
    const glm::vec3 town = battle.manager()->EnemyTown()->transform()->position();
    Follower* bride = battle.Summon("GhostBride", true, {town.x - 3.0f, town.y, 0.0f});
    Follower* water = battle.Summon("WaterGhost", true, {town.x - 3.0f, town.y + 1.5f, 0.0f});
    ASSERT_TRUE(water->GetComponent<Components::Followers::ShuiGui>()->canSplit);
    // Attack speed 0.9: five events take 5 x 1.11 s; the sixth comes before 6.7 s.
    battle.game.Run(5.0);
    EXPECT_EQ(Side(true).size(), 2u);
    battle.game.Run(1.7);
    const std::string imp = battle.Id("Imp");
    const std::string waterId = battle.Id("WaterGhost");
    int minions = 0;
    int copies = 0;
    // The imps are the bride's minions and take her level. The water ghost's copies share its id,
    // so the original is left out by pointer.
    for (Follower* follower : Side(true)) {
        if (follower->CurStateData.Id == imp) {
            ++minions;
            EXPECT_EQ(follower->CurStateData.Level, bride->CurStateData.Level);
        } else if (follower != water && follower->CurStateData.Id == waterId) {
            ++copies;
            EXPECT_FLOAT_EQ(follower->CurStateData.MaxHealth, water->CurStateData.MaxHealth * 0.3f);
            // A copy cannot split again, which keeps the number of ghosts from growing with each
            // generation.
            EXPECT_FALSE(follower->GetComponent<Components::Followers::ShuiGui>()->canSplit);
            ASSERT_NE(follower->Spine()->skeleton()->skin(), nullptr);
            EXPECT_EQ(follower->Spine()->skeleton()->skin()->name(), "2");
        }
    }
    EXPECT_EQ(minions, 2);
    EXPECT_EQ(copies, 2);
}

}  // namespace
