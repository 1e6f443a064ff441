// Bullets and hit rules: the melee-against-flyer rule, the dodge, the piercing distance, the
// strike's damage window and one hit per used-up shot.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "game/Components/Bullet/PenetrateBullet.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "game/Components/Bullet/SpineBullet.h"
#include "game/Components/Helper/AnimationHelper.h"
#include "tests/fixtures/BattleWorld.h"

using namespace Engine;
using Components::Followers::Follower;

namespace {

// Every test gets a BattleWorld of its own, quietened before the body runs, so just the followers
// and shots a test places itself matter to its checks.
struct BulletTest : ::testing::Test {
    BattleWorld battle;
    void SetUp() override { battle.Quiet(); }

    /// A target that stands still and never dodges (unless told to).
    Follower* Target(const char* prefab, glm::vec3 at, float dodge = -1.0f) {
        Follower* target = battle.Summon(prefab, false, at);
        target->SetEnabled(false);
        target->CurStateData.Dodge = dodge;
        return target;
    }
    /// A clone of the bullet template named `templateName` that some follower kind fires, at `at`.
    template <class B>
    B* Shot(const char* templateName, glm::vec3 at) {
        // The name must belong to a bullet in the follower configs, since FindTemplate returns
        // null for others, and B must be the component that template carries. The caller still has
        // to pass the shot its data through SetData.
        auto* clone = Object::Instantiate(FindTemplate(templateName), battle.manager()->BulletContent());
        clone->transform()->SetPosition(at);
        return clone->GetComponent<B>();
    }
    // Looks through the follower configs for a prefab whose Follower fires a bullet of this name,
    // and returns the first match. Rows whose prefab has no Follower are skipped.
    static GameObject* FindTemplate(const char* name) {
        for (const auto& row :
             Components::Manager::MainController::Instance()->ConfigManager()->followerConfigs->configs)
            if (auto* follower = row.prefab->GetComponent<Follower>();
                follower && follower->bullet->name == name)
                return follower->bullet.get();
        return nullptr;
    }
};

TEST_F(BulletTest, AMeleeShootersStraightShotPassesFlyersAndADodgeLeavesItFlying) {
    Follower* shooter = battle.Summon("PaperMan", true, {-3.0f, -1.0f, 0.0f});
    shooter->SetEnabled(false);
    shooter->CurStateData.Range = 2.0f;  // melee
    Follower* flyer = Target("LanternGhost", {-2.0f, -1.0f, 0.0f});
    Follower* dodger = Target("PaperMan", {-1.5f, -1.0f, 0.0f}, 1.0f);
    Follower* behind = Target("PaperMan", {-1.0f, -1.0f, 0.0f});
    // The shot starts at x -2.6 and flies right, meeting the flyer at -2.0, the dodger at -1.5 and
    // the last target at -1.0 in turn. One flight thus covers a pass, a miss and a hit.
    auto* shot = Shot<Components::Bullet::SingleBullet>("BulletSoul", {-2.6f, -0.6f, 0.0f});
    shot->SetData(*shooter, {1.0f, 0.0f, 0.0f});
    battle.game.Run(0.6);
    EXPECT_EQ(flyer->CurStateData.CurHealth, flyer->CurStateData.MaxHealth) << "melee shots pass flyers";
    EXPECT_EQ(dodger->CurStateData.CurHealth, dodger->CurStateData.MaxHealth) << "a dodge of 1 always misses";
    EXPECT_LT(behind->CurStateData.CurHealth, behind->CurStateData.MaxHealth) << "and the shot flew on";
    EXPECT_TRUE(battle.Shots<Components::Bullet::SingleBullet>().empty()) << "used up by its hit";
}

TEST_F(BulletTest, APiercingShotHurtsWhatItEntersUntilOneUnitPastItsFirstHit) {
    Follower* shooter = battle.Summon("HangedGhost", true, {-3.0f, -1.0f, 0.0f});
    shooter->SetEnabled(false);
    Follower* first = Target("PaperMan", {-1.5f, -1.0f, 0.0f});
    Follower* second = Target("PaperMan", {-0.8f, -1.0f, 0.0f});
    // Measured from the first target at -1.5, one unit of piercing ends near -0.5: the second
    // target at -0.8 is within it, this one at 0.6 well outside.
    Follower* beyond = Target("PaperMan", {0.6f, -1.0f, 0.0f});
    auto* shot = Shot<Components::Bullet::PenetrateBullet>("BulletPierce", {-2.6f, -0.6f, 0.0f});
    shot->SetData(*shooter, {1.0f, 0.0f, 0.0f}, 1);
    battle.game.Run(1.5);
    EXPECT_LT(first->CurStateData.CurHealth, first->CurStateData.MaxHealth);
    EXPECT_LT(second->CurStateData.CurHealth, second->CurStateData.MaxHealth);
    EXPECT_EQ(beyond->CurStateData.CurHealth, beyond->CurStateData.MaxHealth);
    EXPECT_TRUE(battle.Shots<Components::Bullet::PenetrateBullet>().empty());
}

TEST_F(BulletTest, AStrikeHitsAFlyerOnceInTheWindowItsEventOpens) {
    Follower* imp = battle.Summon("Imp", true, {-3.0f, -1.0f, 0.0f});
    imp->SetEnabled(false);
    Follower* flyer = Target("LanternGhost", {-2.0f, -1.0f, 0.0f});
    auto* strike = Shot<Components::Bullet::SpineBullet>("Strike", {0.0f, 0.0f, 0.0f});
    // SetData moves the strike onto its target, so the origin given to Shot has no effect on where
    // it lands.
    strike->SetData(*imp, flyer->transform(), {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(strike->transform()->position(), flyer->transform()->position()) << "placed on the target";
    // The time is read from the strike's own animation, so the test follows the asset if its event
    // is moved.
    const float event = Components::Helper::AnimationHelper::GetTimePoint(
        strike->GetComponentInChildren<SkeletonAnimation>(), "animation", "Attack");
    battle.game.Run(event - 0.05);
    EXPECT_EQ(flyer->CurStateData.CurHealth, flyer->CurStateData.MaxHealth) << "before its event, no damage";
    // Ends 0.10 after the event: the earlier run stopped 0.05 before it, and this one adds 0.15.
    battle.game.Run(0.15);
    const float hurt = flyer->CurStateData.MaxHealth - flyer->CurStateData.CurHealth;
    // The random generator is not seeded here, so the hit may be critical and deal double damage;
    // both amounts are accepted.
    EXPECT_TRUE(hurt == imp->CurStateData.Attack || hurt == 2.0f * imp->CurStateData.Attack) << hurt;
    EXPECT_TRUE(battle.Shots<Components::Bullet::SpineBullet>().empty()) << "used up by its first hit";
}

/// Followers of `targets` hurt so far.
int Hurt(const std::vector<Follower*>& targets) {
    // Counts followers, not hits: one that was struck twice still adds 1. Health below the maximum
    // is the only sign used, so the targets must start at full health.
    int hurt = 0;
    for (const Follower* target : targets)
        if (target->CurStateData.CurHealth < target->CurStateData.MaxHealth) ++hurt;
    return hurt;
}

TEST_F(BulletTest, AShotUsedUpByItsFirstHitHurtsNoOneElseItEntersInTheSameStep) {
    Follower* shooter = battle.Summon("Imp", true, {-3.0f, -1.0f, 0.0f});
    shooter->SetEnabled(false);
    // Both targets share one position, so the shot enters them in the same physics step, and the
    // first hit has to stop the second contact from dealing damage.
    const std::vector<Follower*> stacked = {Target("PaperMan", {0.0f, -1.0f, 0.0f}),
                                            Target("PaperMan", {0.0f, -1.0f, 0.0f})};
    auto* shot = Shot<Components::Bullet::SingleBullet>("BulletSoul", {0.0f, -0.6f, 0.0f});
    shot->SetData(*shooter, {0.0f, 0.0f, 0.0f});  // still, inside both from the first step on
    battle.game.Run(0.05);
    EXPECT_EQ(Hurt(stacked), 1) << "a straight shot";

    // A fresh pair two units to the right, as one of the first two is already hurt.
    const std::vector<Follower*> struck = {Target("PaperMan", {2.0f, -1.0f, 0.0f}),
                                           Target("PaperMan", {2.0f, -1.0f, 0.0f})};
    auto* strike = Shot<Components::Bullet::SpineBullet>("Strike", {0.0f, 0.0f, 0.0f});
    strike->SetData(*shooter, struck.front()->transform(), {1.0f, 0.0f, 0.0f});
    battle.game.Run(1.0);  // past its event: its window opens with both inside
    EXPECT_EQ(Hurt(struck), 1) << "a strike";
}

/// A seed whose first draw in [0, 100) is `wanted`.
std::uint32_t SeedWhoseFirstDrawIs(int wanted) {
    // Tries seeds upward from 1 and has no upper limit, so `wanted` must be within 0..99 or the
    // loop does not end. The generator is left one draw past the seed found, so the caller has to
    // seed it again before relying on that first draw.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (Random::Range(0, 100) == wanted) return seed;
    }
}

TEST_F(BulletTest, AChanceOfZeroStillPassesOnADrawOfZero) {
    Follower* target = Target("PaperMan", {0.0f, -1.0f, 0.0f});
    battle.game.runtime.Step();  // its first frame draws its sideways sign
    // Seeding comes after the target's first frame, whose own draw would otherwise use up the zero
    // meant for the critical roll.
    Random::InitState(SeedWhoseFirstDrawIs(0));
    auto* shot = Shot<Components::Bullet::SingleBullet>("BulletTalisman", {0.0f, -0.6f, 0.0f});
    shot->SetData(Components::Bullet::BulletData{10.0f, 99.0f, true},
                  {1.0f, 0.0f, 0.0f});  // a turret shot: Critical 0
    battle.game.Run(0.05);              // a physics step or two
    // The attack of 10 is doubled to 20. The roll passes when Critical x 100 is at least the draw,
    // so a chance of 0 passes on a draw of 0 but would fail on a draw of 1.
    EXPECT_EQ(target->CurStateData.CurHealth, target->CurStateData.MaxHealth - 20.0f)
        << "critical: 0 x 100 >= 0";
}

TEST_F(BulletTest, AContactWithAFriendDoesNothingButSpendsADraw) {
    Follower* shooter = battle.Summon("PaperMan", true, {-3.0f, -1.0f, 0.0f});
    shooter->SetEnabled(false);
    Follower* friendly = battle.Summon("PaperMan", true, {0.0f, -1.0f, 0.0f});
    friendly->SetEnabled(false);
    battle.game.runtime.Step();
    const std::uint32_t seed = 99;
    Random::InitState(seed);
    // Works out the expected value in advance: one draw is thrown away and the next is kept. After
    // seeding again, the same value comes up only if the contact has spent exactly one draw, so
    // nothing else may draw between the seeding and the check.
    Random::Range(0, 100);
    const int afterOneDraw = Random::Range(0, 1000000);
    Random::InitState(seed);
    auto* shot = Shot<Components::Bullet::SingleBullet>("BulletTalisman", {0.0f, -0.6f, 0.0f});
    // A zero direction keeps the shot inside the friend, so it enters once and cannot leave and
    // come back.
    shot->SetData(*shooter, {0.0f, 0.0f, 0.0f});
    battle.game.Run(0.05);  // a physics step or two: one entry
    EXPECT_EQ(friendly->CurStateData.CurHealth, friendly->CurStateData.MaxHealth);
    EXPECT_EQ(Random::Range(0, 1000000), afterOneDraw) << "the critical roll came before the side test";
    EXPECT_EQ(battle.Shots<Components::Bullet::SingleBullet>().size(), 1u) << "and the shot flies on";
}

}  // namespace
