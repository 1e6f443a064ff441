/*
 * Follows loot from the random roll to the label on the canvas. GetDrop turns a follower's table
 * row into a list, coins first and spirit second if the roll allows it; ShowDrop shows the list
 * and credits the run's balances at once. The tests rewrite the first row before asking for loot,
 * and find the labels by name among the canvas's children. The last test also covers the critical
 * and miss marks, which move and vanish as the drop label does.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "tests/fixtures/HudScene.h"

using namespace Engine;

namespace {

struct DropsTest : ::testing::Test {
    HudScene scene{1};
    Components::Manager::GameManager* run = scene.run;
    std::string id = scene.root->ConfigManager()->followerConfigs->configs[0].id;
    Transform* canvas = GameObject::Find("Canvas")->transform();

    // Changes row 0, the row that `id` was taken from, so the next GetDrop(id) uses these values.
    void SetRow(float rate, int coinDrop = 3, int spiritDrop = 2) {
        scene.EditFollowerTable([&](Configs::FollowerConfigs& table) {
            table.configs[0].spiritDropRate = rate;
            table.configs[0].coinDrop = coinDrop;
            table.configs[0].spiritDrop = spiritDrop;
        });
    }
    /// The canvas's direct children of this name that are not being destroyed.
    std::vector<GameObject*> Clones(const std::string& name) const {
        std::vector<GameObject*> out;
        for (int i = 0; i < canvas->childCount(); ++i) {
            GameObject* child = canvas->GetChild(i)->gameObject();
            // A label marked for destruction can still be a child of the canvas, so it is left out
            // here.
            if (child->name == name && !child->IsDestroyPending()) out.push_back(child);
        }
        return out;
    }
    Text* TextIn(GameObject* label, const std::string& key) const {
        return label->GetComponent<Orvane::Tool::ReferenceCollector>()->GetComponent<Text>(key);
    }
};

TEST_F(DropsTest, SpiritDropsOnlyWhenTheRateTimesAHundredExceedsTheRoll) {
    // The second number is how many of the rolls 0 to 99 drop spirit. Float rounding makes some
    // one larger than the percentage: 0.15f * 100 comes out just above 15, so roll 15 passes too
    // and 0 to 15 make 16. 0.1f * 100 rounds to exactly 10, so roll 10 fails and 10 remain.
    const std::pair<float, int> rates[] = {{0.0f, 0},  {0.1f, 10}, {0.15f, 16}, {0.25f, 25},
                                           {0.3f, 31}, {0.5f, 50}, {1.0f, 100}};
    for (const auto& [rate, passing] : rates) {
        SetRow(rate);
        // Replays each seed's roll to learn r, until every r in 0..99 has been seen.
        std::map<int, bool> dropsAt;
        // Stops once all 100 rolls have been met; the limit of 20000 seeds keeps it from running
        // forever, and the assertion after the loop reports a roll that never came.
        for (std::uint32_t seed = 0; dropsAt.size() < 100 && seed < 20000; ++seed) {
            Random::InitState(seed);
            const int r = Random::Range(0, 100);
            // Seeding again makes GetDrop draw the same r. This holds as long as its first draw is
            // the same Range(0, 100) and nothing else draws in between.
            Random::InitState(seed);
            const std::vector<int> loot = run->GetDrop(id);
            ASSERT_EQ(loot.front(), 3);
            dropsAt[r] = loot.size() == 2;
            if (loot.size() == 2) {
                ASSERT_EQ(loot[1], 2);
            }
        }
        ASSERT_EQ(dropsAt.size(), 100u);
        int passed = 0;
        for (const auto& [r, drops] : dropsAt) passed += drops ? 1 : 0;
        EXPECT_EQ(passed, passing) << "rate " << rate;
        // The count alone is not enough: the passing rolls must be exactly the lowest ones, from 0
        // to passing - 1.
        for (const auto& [r, drops] : dropsAt)
            EXPECT_EQ(drops, r < passing) << "rate " << rate << ", r " << r;
    }
}

TEST_F(DropsTest, ShowingTheLabelCreditsTheLoot) {
    run->Coins = 10;
    run->Spirit = 5;
    SetRow(0.0f);
    run->ShowDrop(run->GetDrop(id), {1.0f, 2.0f, 0.0f});
    ASSERT_EQ(Clones("DropUI").size(), 1u);
    GameObject* tickets = Clones("DropUI")[0];
    EXPECT_EQ(TextIn(tickets, "CoinNum")->text, "3");
    EXPECT_FALSE(
        tickets->GetComponent<Orvane::Tool::ReferenceCollector>()->GetGameObject("Spirit")->activeSelf());
    EXPECT_EQ(run->Coins, 13);
    EXPECT_EQ(run->Spirit, 5);

    // No coins and a certain spirit drop: the label still shows "0" for the coins.
    SetRow(1.0f, 0, 4);
    run->ShowDrop(run->GetDrop(id), {0.0f, 0.0f, 0.0f});
    run->ShowDrop(run->GetDrop(id), {0.0f, 0.0f, 0.0f});  // two deaths in one frame
    // No frame has run, so the first label is still there and the new ones are at 1 and 2.
    ASSERT_EQ(Clones("DropUI").size(), 3u);
    GameObject* both = Clones("DropUI")[1];
    EXPECT_EQ(TextIn(both, "CoinNum")->text, "0");
    EXPECT_EQ(TextIn(both, "SpiritNum")->text, "4");
    EXPECT_TRUE(
        both->GetComponent<Orvane::Tool::ReferenceCollector>()->GetGameObject("Spirit")->activeSelf());
    EXPECT_EQ(run->Coins, 13);
    // 5 + 4 + 4 = 13: both deaths are credited, while the coins stay at 13 because this row drops
    // none.
    EXPECT_EQ(run->Spirit, 13);
    // One second outlasts the labels, so their removal must not credit anything again.
    scene.game.Run(1.0);
    EXPECT_EQ(run->Coins, 13) << "credited once, when shown";
    EXPECT_EQ(run->Spirit, 13);
}

TEST_F(DropsTest, LabelsAndMarksRiseAHundredUnitsAndGoAfterPointEightSeconds) {
    const glm::vec3 at{-2.0f, 1.5f, 0.0f};
    run->ShowDrop({1}, at);
    run->ShowCritical(at);
    run->ShowMiss(at);
    for (const char* name : {"DropUI", "CriticalUI", "MissUI"}) {
        ASSERT_EQ(Clones(name).size(), 1u) << name;
        EXPECT_NEAR(Clones(name)[0]->transform()->position().x, at.x, 1e-4f) << name;
        EXPECT_NEAR(Clones(name)[0]->transform()->position().y, at.y, 1e-4f) << name;
    }
    // The rise is measured in the canvas's local units, so the start has to be noted before the
    // first frame moves the labels.
    std::map<std::string, float> startY;
    for (const char* name : {"DropUI", "CriticalUI", "MissUI"})
        startY[name] = Clones(name)[0]->transform()->localPosition().y;
    // 0.78 s is just before the end at 0.8 s, when the rise must be within one unit of 100; the
    // further 0.05 s passes the end.
    scene.game.Run(0.78);
    for (const char* name : {"DropUI", "CriticalUI", "MissUI"}) {
        ASSERT_EQ(Clones(name).size(), 1u) << name;
        EXPECT_NEAR(Clones(name)[0]->transform()->localPosition().y, startY[name] + 100.0f, 1.0f) << name;
    }
    scene.game.Run(0.05);
    for (const char* name : {"DropUI", "CriticalUI", "MissUI"}) EXPECT_TRUE(Clones(name).empty()) << name;
}

}  // namespace
