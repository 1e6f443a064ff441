/*
 * Drives the in-game HUD and its follower cards inside a built scene and compares what the player
 * sees with the run's data. The HUD tests change the run or press buttons through UiTestDriver,
 * step frames, and then read texts, images and angles by part name. The card tests start from a
 * scene without followers, edit one row of the follower table and add one matching follower. Time
 * scale is global state that several tests set by hand, so the order of setting it and stepping
 * matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "game/Components/Helper/NumberText.h"
#include "tests/fixtures/HudScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Helper::NumberText;

namespace {

// The run pointer is initialised from the scene, so the scene must stay declared above it.
struct HudTest : ::testing::Test {
    HudScene scene;
    Components::Manager::GameManager* run = scene.run;

    // The label is reached through the button's children rather than by a part name of its own.
    Text* SpeedText() const { return scene.Part<Button>("SpeedBtn")->GetComponentInChildren<Text>(); }
    std::string TextOf(const std::string& name) const { return scene.Part<Text>(name)->text; }
};

// The default scene has three followers for five cards. Pointers are compared, so the HUD must
// bind the scene's own first three cards in run order, and the two spare ones must be inactive.
TEST_F(HudTest, BindsTheRunFollowersToTheFirstCardsAndHidesTheRest) {
    const std::vector<Components::FollowerCard*> cards = scene.Cards();
    ASSERT_EQ(cards.size(), 5u);
    ASSERT_EQ(scene.hud->FollowerCards().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.hud->FollowerCards()[i].get(), cards[i]);
        EXPECT_EQ(cards[i]->ID(), run->FollowerData[i]->ID);
        EXPECT_TRUE(cards[i]->gameObject()->activeSelf());
    }
    EXPECT_FALSE(cards[3]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[4]->gameObject()->activeSelf());
}

TEST_F(HudTest, ShowsEnergyWavesSkillCostAndMileage) {
    EXPECT_EQ(TextOf("EnergyNum"), "4");
    EXPECT_EQ(TextOf("FightCount"), "还剩2波");
    // The expected cost is looked up at the player's current skill level, so a change to the
    // table's numbers does not break the test.
    const int cost =
        scene.root->ConfigManager()->playerConfigs->Get(scene.root->Player()->SkillLevel)->skillConfig.cost;
    EXPECT_EQ(TextOf("SkillCost"), std::to_string(cost));
    EXPECT_EQ(TextOf("Mileage"), "0.00km");
    EXPECT_EQ(SpeedText()->text, "倍速x1");

    // As a float 12.345 is stored slightly high, about 12.3450003, which is why two decimals give
    // 12.35 and not 12.34.
    run->Mileage = 12.345f;
    run->Energy = 9;
    scene.game.runtime.Step();
    EXPECT_EQ(TextOf("Mileage"), "12.35km") << "written every frame";
    EXPECT_EQ(TextOf("EnergyNum"), "4") << "the energy text waits for UpdateEnergyNum";
    // Frames still run at time scale zero, so the per-frame texts must follow even though scaled
    // time stands still.
    Time::SetTimeScale(0.0f);
    run->Mileage = 3.5f;
    scene.game.runtime.Step();
    EXPECT_EQ(TextOf("Mileage"), "3.50km") << "also while paused";
    EXPECT_EQ(SpeedText()->text, "倍速x0");
}

// Starting from x1, five presses pass the wrap from 3 back to 1 and go on to 3 again, which shows
// that the cycle repeats.
TEST_F(HudTest, TheSpeedButtonCyclesOneTwoThree) {
    auto* speed = scene.Part<Button>("SpeedBtn");
    std::vector<float> scales;
    std::vector<std::string> texts;
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(UiTestDriver::Click(speed));
        scales.push_back(Time::timeScale());
        texts.push_back(SpeedText()->text);
    }
    EXPECT_EQ(scales, (std::vector<float>{2, 3, 1, 2, 3}));
    EXPECT_EQ(texts, (std::vector<std::string>{"倍速x2", "倍速x3", "倍速x1", "倍速x2", "倍速x3"}));

    // Zero is not one of the three speeds, yet a press from it must land on 1 and so end the
    // pause.
    Time::SetTimeScale(0.0f);  // a reward pop-up pauses the game
    ASSERT_TRUE(UiTestDriver::Click(speed));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(SpeedText()->text, "倍速x1");
}

// Outside a battle the click gets through but starts no cooldown. In a battle the same click locks
// the button and fills the mask, which then drains in steps of 0.02 out of 0.75 seconds.
TEST_F(HudTest, TheSkillButtonCoolsDownOnlyInABattle) {
    auto* skill = scene.Part<Button>("SkillBtn");
    auto* mask = scene.Part<Image>("SkillMask");
    ASSERT_TRUE(UiTestDriver::Click(skill));
    EXPECT_TRUE(skill->interactable) << "on a road the skill does nothing";
    EXPECT_EQ(mask->fillAmount(), 0.0f);

    run->IsFight = true;
    ASSERT_TRUE(UiTestDriver::Click(skill));
    EXPECT_FALSE(skill->interactable);
    // The first 0.02 s step is already taken within the click, so the mask shows 0.73 of 0.75 at
    // once and not a full circle.
    EXPECT_FLOAT_EQ(mask->fillAmount(), 0.73f / 0.75f);
    EXPECT_FALSE(UiTestDriver::Click(skill)) << "locked while cooling down";

    // A whole second is longer than the 0.75 s cooldown, so a cooldown on real time would have
    // finished here.
    Time::SetTimeScale(0.0f);
    const float frozen = mask->fillAmount();
    scene.game.Run(1.0);
    EXPECT_EQ(mask->fillAmount(), frozen) << "the cooldown counts scaled time";
    Time::SetTimeScale(1.0f);

    // Seeded with the value seen right after the click, so that value counts as the first of the
    // 38. They run 0.73, 0.71 and so on: index 36 is 0.73 - 36 x 0.02 = 0.01, and index 37 is the
    // clamped zero.
    std::vector<float> fills{0.73f / 0.75f};
    int frames = 0;
    // The frame limit ends the loop if the button never unlocks; the size check below then fails
    // instead of the test hanging.
    while (!skill->interactable && frames++ < 600) {
        scene.game.runtime.Step();
        // Several frames can pass between two steps, so a fill is recorded only when it differs
        // from the last one.
        if (mask->fillAmount() != fills.back()) fills.push_back(mask->fillAmount());
    }
    EXPECT_EQ(fills.size(), 38u) << "38 steps of 0.02 s";
    EXPECT_NEAR(fills[36], 0.01f / 0.75f, 1e-4f);
    EXPECT_EQ(fills.back(), 0.0f) << "the last step overshoots to about -0.01, shown empty";
}

// CardCd locks the bound cards without any card being pressed, and each must unlock by itself
// afterwards.
TEST_F(HudTest, ASummonCoolsDownEveryBoundCard) {
    scene.hud->CardCd();
    for (const auto& card : scene.hud->FollowerCards())
        EXPECT_FALSE(card->GetComponent<Button>()->interactable);
    // The steps alone take 0.76 s. The extra 0.6 s leaves nearly 0.016 s per step for waits that
    // run on to the next frame.
    scene.game.Run(38 * 0.02 + 0.6);  // each 0.02 s wait ends on a frame boundary
    for (const auto& card : scene.hud->FollowerCards())
        EXPECT_TRUE(card->GetComponent<Button>()->interactable);
}

// One call swings the wheel out and back to its starting angle. The flag picks the direction: true
// goes towards -90 degrees, false towards 90.
TEST_F(HudTest, TheWheelTurnsThereAndBackAndASecondPressFinishesTheFirst) {
    Transform* wheel = scene.Part("SkillBtn")->transform();
    scene.hud->TurnSteeringWheel(true);
    scene.game.Run(0.05);
    // Euler angles read here as 0 to 360, so a wheel on its way to -90 shows a value between 270
    // and 360.
    const float z = wheel->eulerAngles().z;
    EXPECT_GT(z, 270.0f) << "turning towards -90";
    EXPECT_LT(z, 360.0f);

    scene.hud->TurnSteeringWheel(false);
    EXPECT_NEAR(wheel->eulerAngles().z, 0.0f, 1e-3f) << "the first turn jumped back to where it began";
    // After 0.1 s the wheel should be near its far end, and the wide tolerance allows for frame
    // timing. After 0.25 s in all it should be back.
    scene.game.Run(0.1);
    EXPECT_NEAR(wheel->eulerAngles().z, 90.0f, 10.0f);
    scene.game.Run(0.15);
    const float back = wheel->eulerAngles().z;
    // An angle just below zero reads as almost 360, so both ends of the range count as back at
    // rest.
    EXPECT_TRUE(back < 1e-2f || back > 360.0f - 1e-2f) << back;
}

TEST(NumberText, WritesIntegersAndShortFloats) {
    EXPECT_EQ(NumberText::Of(140), "140");
    EXPECT_EQ(NumberText::Of(-3), "-3");
    // 0.15f * 100.0f comes out just above 15 in float arithmetic, so the short text must drop that
    // noise. 1234567 must be written in full and not with an exponent.
    const std::pair<float, const char*> floats[] = {{12.5f, "12.5"}, {12.0f, "12"}, {0.15f * 100.0f, "15"},
                                                    {0.0f, "0"},     {2.0f, "2"},   {1234567.0f, "1234567"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(NumberText::Of(value), text) << value;
}

// Starts with no followers, so the one pushed in SetUp is FollowerData[0], which the tests below
// rely on.
struct CardTest : ::testing::Test {
    HudScene scene{0};

    // The table row and the run's follower must both be in place before SetData, because a card
    // whose id is not in the run does not fill in its texts.
    void SetUp() override {
        // Kept as a copy, so the id stays valid whatever the edit below does to the table.
        const std::string id = scene.root->ConfigManager()->followerConfigs->configs[0].id;
        scene.EditFollowerTable([&](Configs::FollowerConfigs& table) {
            Configs::FollowerConfig& row = table.configs[0];
            row.attack = 12.7f;
            row.extraAttack = 1.5f;
            row.health = 100;
            row.extraHealth = 20;
            row.need = 4;
        });
        scene.run->FollowerData.push_back(
            std::make_shared<Components::Manager::FollowerData>(Components::Manager::FollowerData{id, 3, 3}));
        card = scene.Cards()[0];
        card->SetData(id);
    }
    std::string TextOf(const std::string& name) const {
        return card->GetComponent<Orvane::Tool::ReferenceCollector>()->GetComponent<Text>(name)->text;
    }
    bool Shown(const std::string& name) const {
        return card->GetComponent<Orvane::Tool::ReferenceCollector>()->GetGameObject(name)->activeSelf();
    }
    // Points at a card of the scene and is null until SetUp has run; the fixture does not own it.
    Components::FollowerCard* card = nullptr;
};

// Level 3 adds the extra value twice, once for each level above the first, so health is 100 + 20 x
// 2 = 140.
TEST_F(CardTest, ShowsCostIconAndStatsAtTheRunLevel) {
    EXPECT_EQ(TextOf("Need"), "4");
    EXPECT_EQ(TextOf("Attack"), "15") << "12 + 1.5 x 2: the base loses its fraction";
    EXPECT_EQ(TextOf("Hp"), "140");
    EXPECT_EQ(card->GetComponent<Orvane::Tool::ReferenceCollector>()->GetComponent<Image>("Icon")->sprite,
              scene.root->ConfigManager()->followerConfigs->configs[0].icon);
}

TEST_F(CardTest, AnAttackPastTheIntRangeStillShowsItsValue) {
    const std::string id = scene.run->FollowerData[0]->ID;
    // The first case is the ordinary one. At 3.0e9 neighbouring floats lie 256 apart, so the added
    // 3 vanishes in the expected value too, and 3.4e38 is close to the largest float.
    const std::pair<float, float> attacks[] = {{12.7f, 15.0f}, {3.0e9f, 3.0e9f + 3.0f}, {3.4e38f, 3.4e38f}};
    for (const auto& [attack, shown] : attacks) {
        scene.EditFollowerTable([&](Configs::FollowerConfigs& table) { table.configs[0].attack = attack; });
        card->SetData(id);
        EXPECT_EQ(TextOf("Attack"), NumberText::Of(shown)) << attack;
    }
}

// With base and extra both 2147483647, level 3 gives 2147483647 + 2 x 2147483647 = 6442450941,
// which needs a sum wider than int.
TEST_F(CardTest, AHealthPastTheIntRangeIsSummedWithoutOverflow) {
    scene.EditFollowerTable([](Configs::FollowerConfigs& table) {
        table.configs[0].health = std::numeric_limits<int>::max();
        table.configs[0].extraHealth = std::numeric_limits<int>::max();
    });
    card->SetData(scene.run->FollowerData[0]->ID);
    EXPECT_EQ(TextOf("Hp"), "6442450941") << "level 3: three times the int's largest value";
}

// The card itself stands for the first summon, so Card1 appears from a count of two and Card2 from
// three. Beyond that only the number grows.
TEST_F(CardTest, TheExtraCardsShowHowManySummonsAreLeft) {
    struct Case {
        int count;
        const char* text;
        bool card1, card2;
    };
    for (const Case& c : {Case{3, "x3", true, true}, Case{5, "x5", true, true}, Case{2, "x2", true, false},
                          Case{1, "x1", false, false}, Case{0, "x0", false, false}}) {
        // The count is written straight into the run's data, so UpdateHaveCount has to be called
        // for the card to show it.
        scene.run->FollowerData[0]->Count = c.count;
        card->UpdateHaveCount();
        EXPECT_EQ(TextOf("HaveNum"), c.text);
        EXPECT_EQ(Shown("Card1"), c.card1) << c.count;
        EXPECT_EQ(Shown("Card2"), c.card2) << c.count;
    }
}

// The card takes over the new id even though the run has no such follower, and both SetData and
// UpdateHaveCount must then leave the texts alone.
TEST_F(CardTest, AKindNotInTheRunKeepsTheTemplateTexts) {
    const std::string before = TextOf("Attack");
    card->SetData("no such follower");
    EXPECT_EQ(card->ID(), "no such follower");
    EXPECT_EQ(TextOf("Attack"), before);
    card->UpdateHaveCount();
    EXPECT_EQ(TextOf("HaveNum"), "x3");
}

TEST(HudAlone, AHudBuiltWithoutTheRootLogsTheMissingReferenceInsteadOfCrashing) {
    // This world is built with false and the scene holds just a canvas and the HUD, so the HUD's
    // lookups of the root have nothing to find.
    GameWorld game(false);
    Engine::LogCapture log;
    Engine::SceneManager::AddScene(Configs::Constant::RoadSceneId, "HudAlone", [] {
        Engine::Canvas* canvas = Content::UiFactory::CreateCanvas("Canvas", Engine::CanvasMode::Overlay);
        Content::HudBuilder::Build(canvas->transform());
    });
    Engine::SceneManager::LoadScene(Configs::Constant::RoadSceneId);
    game.runtime.Step();
    game.runtime.Step();
    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(log.Errors().empty());
    for (const std::string& line : log.Errors())
        EXPECT_NE(line.find("of GameUI failed: the object of this reference"), std::string::npos) << line;
}

}  // namespace
