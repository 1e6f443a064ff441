// The battle manager: the intro and its blocker, the enemy's schedule, summons, nearest-enemy
// queries and the once-only end of a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <random>
#include <set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Town.h"
#include "tests/fixtures/BattleWorld.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Followers::Follower;
using Components::Manager::SoundType;

namespace {

/// Notes every enemy follower it has not seen before; returns how many it has seen in all.
int SeenEnemies(std::set<int>& seen) {
    // The set keeps instance ids, so an enemy polled on many frames is counted once, and one that
    // has since left the field still counts. The total therefore never falls.
    for (auto* follower : GameObject::Find("FollowerContent")->GetComponentsInChildren<Follower>())
        if (!follower->CurStateData.IsPlayer) seen.insert(follower->GetInstanceID());
    return static_cast<int>(seen.size());
}

TEST(FightManager, TheIntroMovesTheCameraInTwoSecondsBehindATouchBlocker) {
    BattleWorld battle;
    Camera* camera = Camera::main();
    EXPECT_EQ(battle.manager()->EnemyTownHealth, 140.0f) << "stage part 1: 1 x 40 + 100";
    EXPECT_LT(camera->transform()->position().x, -4.0f);
    EXPECT_GT(camera->orthographicSize(), 9.5f);
    ASSERT_NE(GameObject::Find("NoTouch"), nullptr);

    // A card tap during the intro lands on the blocker: no summon, no energy spent.
    auto* card = battle.run->GameUI()->FollowerCards().front()->GetComponent<Button>();
    // One baseline serves both clicks on the same card: the blocked one must leave it alone, the
    // later one must take 2 from it.
    const int energy = battle.run->Energy;
    EXPECT_FALSE(UiTestDriver::Click(card));
    EXPECT_EQ(battle.run->Energy, energy);

    battle.SkipIntro();
    EXPECT_EQ(GameObject::Find("NoTouch"), nullptr) << "the blocker goes when the intro ends";
    EXPECT_NEAR(camera->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_TRUE(UiTestDriver::Click(card));
    EXPECT_EQ(battle.run->Energy, energy - 2);
}

TEST(FightManager, EnemiesComeEvery1Point2SecondsAndAPlayerSummonHurriesTheNext) {
    BattleWorld battle;
    // Two seconds cover the intro, so t below counts from its end and the expected times are
    // offsets from there.
    battle.game.Run(2.0);
    std::vector<double> times;
    double t = 0.0;
    std::set<int> seen;
    bool hurried = false;
    // Twelve seconds run far past the last arrival at 5.6, so a seventh enemy would show up in the
    // count.
    while (t < 12.0) {
        battle.game.runtime.Step();
        t += 1.0 / 60.0;
        // At most one time is noted per frame; two enemies arriving together would be recorded one
        // frame apart.
        if (SeenEnemies(seen) == static_cast<int>(times.size())) continue;
        times.push_back(t);
        // Right after the third enemy the player summons once: the fourth comes 0.6 s later.
        if (times.size() == 3 && !hurried) {
            battle.manager()->CallFollower({battle.Id("PaperMan"), 1, 0}, true);
            hurried = true;
        }
    }
    ASSERT_EQ(times.size(), 6u) << "part 1, first battle: 1 + 1 + 4 enemies";
    // The gap is 1.2 s except after the summon at 2.6: 2.6 + 0.6 = 3.2, and from there 3.2 + 1.2 =
    // 4.4 and 4.4 + 1.2 = 5.6.
    const std::vector<double> expected{0.2, 1.4, 2.6, 3.2, 4.4, 5.6};
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05) << i;
    for (auto* follower : GameObject::Find("FollowerContent")->GetComponentsInChildren<Follower>())
        if (!follower->CurStateData.IsPlayer) {
            EXPECT_EQ(follower->CurStateData.Level, 2);
        }
}

TEST(FightManager, SummonsStandBesideTheirTownsAndNearestTiesGoToTheFirstSummoned) {
    BattleWorld battle;
    const glm::vec3 playerTown = battle.manager()->PlayerTown()->transform()->position();
    const glm::vec3 enemyTown = battle.manager()->EnemyTown()->transform()->position();
    Follower* ours = battle.manager()->CallFollower({battle.Id("PaperMan"), 1, 0}, true);
    const glm::vec3 at = ours->transform()->position();
    // The x offset is fixed and mirrored between the sides, +0.1 here and -0.1 for the enemy,
    // while y may lie anywhere within 1.5 of the town.
    EXPECT_NEAR(at.x, playerTown.x + 0.1f, 1e-5f);
    EXPECT_LE(std::abs(at.y - playerTown.y), 1.5f);
    Follower* theirs = battle.manager()->CallFollower({battle.Id("PaperMan"), 1, 0}, false);
    EXPECT_NEAR(theirs->transform()->position().x, enemyTown.x - 0.1f, 1e-5f);

    // Two enemies at the same distance: the first summoned answers.
    theirs->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    Follower* twin = battle.Summon("PaperMan", false, {1.0f, -1.0f, 0.0f});
    const Transform* origin = GameObject::Find("BulletContent")->transform();
    EXPECT_EQ(battle.manager()->GetClosestFollower(origin, true), theirs);
    twin->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(battle.manager()->GetClosestFollower(origin, true), twin) << "strictly nearer wins";
}

TEST(FightManager, AMeleeAskerIgnoresFlyersARangedOneFindsThem) {
    BattleWorld battle;
    Follower* imp = battle.Summon("Imp", true, {0.0f, 0.0f, 0.0f});
    // This ally stands 0.5 from the imp, closer than the flyer, so the null below also shows that
    // a follower's own side is not an answer.
    Follower* paper = battle.Summon("PaperMan", true, {0.0f, 0.5f, 0.0f});
    Follower* lantern = battle.Summon("LanternGhost", false, {1.0f, 0.0f, 0.0f});
    // The null result depends on Imp being melee in the tables, so a changed row stops the test
    // here.
    ASSERT_TRUE(imp->CurStateData.IsMelee());
    EXPECT_EQ(battle.manager()->GetClosestFollower(imp, true), nullptr);
    EXPECT_EQ(battle.manager()->GetClosestFollower(paper, true), lantern);
}

TEST(FightManager, TheNearestOfACrowdIsTheOneAWalkInSummonOrderFinds) {
    BattleWorld battle;
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f);
    std::uniform_real_distribution<float> y(-3.0f, 3.0f);
    // A crowd with flyers, twins on one spot and pairs mirrored about an asker's x (equal distances).
    std::vector<Follower*> enemies;
    // The 60 rounds make 72 enemies: 60 drawn, 6 twins and 6 mirrored. In rounds 0, 20 and 40 the
    // twin shares its spot with a flyer, so when that spot is nearest a ranged asker gets the
    // flyer, summoned first, and a melee asker gets the PaperMan.
    for (int i = 0; i < 60; ++i) {
        // Braces evaluate left to right, so x is drawn before y; in a parenthesised call the order
        // would be open.
        const glm::vec3 at{x(draw), y(draw), 0.0f};
        enemies.push_back(battle.Summon(i % 4 == 0 ? "LanternGhost" : "PaperMan", false, at));
        if (i % 10 == 0) enemies.push_back(battle.Summon("PaperMan", false, at));
        if (i % 10 == 5) enemies.push_back(battle.Summon("PaperMan", false, {-at.x, at.y, 0.0f}));
    }
    Follower* melee = battle.Summon("Imp", true, {0.0f, 0.0f, 0.0f});
    Follower* ranged = battle.Summon("PaperMan", true, {0.0f, 0.0f, 0.0f});
    // The plain walk is the reference answer. It relies on enemies being filled in summon order,
    // because the strict comparison leaves the earlier one in place on a tie.
    const auto walk = [&enemies](glm::vec3 from, bool skipFlyers) {
        Follower* nearest = nullptr;
        float best = 0.0f;
        for (Follower* enemy : enemies) {
            if (skipFlyers && enemy->CurStateData.IsFlyer) continue;
            const float d = glm::distance(from, enemy->transform()->position());
            if (!nearest || d < best) {
                nearest = enemy;
                best = d;
            }
        }
        return nearest;
    };
    std::vector<glm::vec3> askers{{0.0f, 0.0f, 0.0f}, {-9.0f, 0.0f, 0.0f}, {9.0f, 2.0f, 0.0f}};
    for (int i = 0; i < 40; ++i) askers.push_back({x(draw), y(draw), 0.0f});
    for (Follower* enemy : enemies)
        askers.push_back(enemy->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    for (const glm::vec3& at : askers) {
        // The same two followers are moved for each query and no frame runs in between, so the
        // manager must answer from the positions as they are at the call.
        for (Follower* asker : {melee, ranged}) {
            asker->transform()->SetPosition(at);
            EXPECT_EQ(battle.manager()->GetClosestFollower(asker, true), walk(at, asker == melee))
                << (asker == melee ? "melee" : "ranged") << " at " << at.x << ", " << at.y;
        }
    }
}

TEST(FightManager, TheFirstFallEndsTheBattleOnceAndLaterHitsChangeOnlyTheNumbers) {
    BattleWorld battle;
    const int fights = battle.run->CurStage()->fightCount;
    const int energy = battle.run->Energy;
    auto* enemy = battle.manager()->EnemyTown();
    // 140 - 139 leaves 1, so the town still stands and no fight is counted off.
    enemy->TakeDamage(139.0f);
    EXPECT_EQ(battle.run->CurStage()->fightCount, fights);
    enemy->TakeDamage(1.0f);  // exactly 0 falls
    EXPECT_EQ(battle.run->CurStage()->fightCount, fights - 1);
    EXPECT_EQ(battle.run->Energy, energy + 1 + 2) << "part 1 + the next leg, 2";
    EXPECT_EQ(battle.Playing(SoundType::EnemyTownDestroy), 1);
    // The bar still shows the 1/140 left by the first hit, because the hit that brings the town to
    // 0 does not redraw it.
    const float barAfterFall =
        enemy->transform()->Find("HpCanvas/HpBar/Fill")->gameObject()->GetComponent<Image>()->fillAmount();

    enemy->TakeDamage(30.0f);
    battle.manager()->PlayerTown()->TakeDamage(10000.0f);  // the other town falls too, same scene
    // Health is not held at zero: 0 - 30 = -30, with no second fall.
    EXPECT_EQ(battle.manager()->EnemyTownHealth, -30.0f);
    EXPECT_EQ(battle.run->CurStage()->fightCount, fights - 1) << "no second ToNextStage";
    EXPECT_EQ(battle.Playing(SoundType::EnemyTownDestroy), 1);
    EXPECT_EQ(battle.Toasts().size(), 0u) << "no defeat toast after the win";
    EXPECT_FLOAT_EQ(barAfterFall, 1.0f / 140.0f) << "the bar keeps the last fraction drawn";
    battle.StepUntilScene(Configs::Constant::RoadSceneId);
    EXPECT_TRUE(battle.OnScene(Configs::Constant::RoadSceneId));
}

TEST(FightManager, ADefeatToastsTheRunsTicketsAndSpiritAndGoesHome) {
    BattleWorld battle;
    battle.run->Coins = 35;
    battle.run->Spirit = 2;
    battle.manager()->PlayerTown()->TakeDamage(battle.run->FightHealth);
    EXPECT_EQ(battle.Toasts(), std::vector<std::string>{"获得通票35,获得精魄2"});
    EXPECT_EQ(battle.Playing(SoundType::EnemyTownDestroy), 0) << "the player's town falls silently";
    EXPECT_EQ(battle.run->Coins, 35);
    battle.StepUntilScene(Configs::Constant::MainSceneId);
    EXPECT_TRUE(battle.OnScene(Configs::Constant::MainSceneId));
}

TEST(FightManager, ARowWhoseWeightMeetsTheThresholdNeverComes) {
    BattleWorld battle;
    // Part 1, first battle: a row enters with 10 x 1 + 1 - weight when that is above 0.
    auto table = std::make_shared<Configs::FollowerConfigs>(*battle.root->ConfigManager()->followerConfigs);
    // With a limit of 10 x 1 + 1 = 11, Imp at weight 10 gets 1 and enters, while the other rows at
    // 11 get 0 and stay out. The rows changed are those of the copy, which then replaces the
    // table.
    for (auto& row : table->configs) row.weight = row.prefab->name == "Imp" ? 10 : 11;
    battle.root->ConfigManager()->followerConfigs = table;
    // Without a player summon six enemies would come by 0.2 + 5 x 1.2 = 6.2 s after the intro,
    // inside the 6.5 s run here.
    battle.game.Run(2.0 + 6.5);
    int enemies = 0;
    for (auto* follower : GameObject::Find("FollowerContent")->GetComponentsInChildren<Follower>()) {
        EXPECT_EQ(follower->CurStateData.Id, battle.Id("Imp"));
        ++enemies;
    }
    // Without this an empty field would pass the loop unchecked.
    EXPECT_GE(enemies, 1);
}

}  // namespace
