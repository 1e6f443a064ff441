// The turret's rhythm, its shot, and an attack whose target is gone before the shot.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "tests/fixtures/BattleWorld.h"

using namespace Engine;

namespace {

struct FightPlayerTest : ::testing::Test {
    BattleWorld battle;
    SkeletonAnimation* turret = GameObject::Find("Turret")->GetComponent<SkeletonAnimation>();
    double t = 0.0;  // seconds since the turret's first frame

    std::set<int> seen;  // shots met so far

    /// Steps until a new shot is in flight; its time, or -1 after `limit` seconds.
    double NextShot(double limit, const std::function<void()>& eachFrame = {}) {
        for (const double end = t + limit; t < end;) {
            battle.game.runtime.Step();
            t += 1.0 / 60.0;
            if (eachFrame) eachFrame();
            bool fresh = false;
            for (auto* shot : battle.Shots<Components::Bullet::SingleBullet>())
                fresh = seen.insert(shot->GetInstanceID()).second || fresh;
            if (fresh) return t;
        }
        return -1.0;
    }
};

TEST_F(FightPlayerTest, FirstShotAfterTwoAndAHalfSecondsThenOnePerAttackPeriod) {
    battle.SkipIntro();
    t = 2.05;
    battle.manager()->StopAllCoroutines();  // no enemies: it shoots at the town
    // Level 1: attack 10, attack speed 1; the "Attack" event comes 0.33 s into "attack".
    const double first = NextShot(4.0);
    EXPECT_NEAR(first, 2.5 + 0.33, 0.05);
    const double second = NextShot(4.0);
    EXPECT_NEAR(second - first, 1.0 + 0.33, 0.05);
    battle.game.Run(2.0);
    EXPECT_LE(battle.manager()->EnemyTownHealth, 140.0f - 2 * 10.0f) << "its shots reach the town";
}

TEST_F(FightPlayerTest, ATargetGoneBeforeTheShotCostsTheShotNotTheRhythm) {
    battle.SkipIntro();
    t = 2.05;
    battle.manager()->StopAllCoroutines();
    Components::Followers::Follower* enemy = battle.Summon("PaperMan", false, {2.0f, 3.0f, 0.0f});
    enemy->SetEnabled(false);
    bool killed = false;
    const double missed = NextShot(1.5, [&] {
        const auto entry = turret->state().GetCurrent(0);
        if (!killed && entry && entry->animation().name() == "attack") {
            Object::Destroy(enemy->gameObject());
            killed = true;
        }
    });
    EXPECT_TRUE(killed);
    EXPECT_EQ(missed, -1.0) << "no bullet for a target that is gone";
    const double next = NextShot(2.0);
    EXPECT_NEAR(next, 2.5 + 0.33 + 1.0 + 0.33, 0.05) << "the next attack 1 / attack speed after the lost one";
}

}  // namespace
