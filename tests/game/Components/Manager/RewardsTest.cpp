/*
 * Tests what a road pickup gives: energy, followers or a pop-up, and the icons that fly to the HUD
 * for the first two. Energy is credited at once while its text waits for an icon to land, so the
 * tests check the two apart at chosen times. HudScene supplies the run, the HUD and the frame
 * clock, and Pickup builds the item handed to PickupItem. Energy starts at 4 and the fixture's
 * three follower entries at 3 each.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "content/Art/SpriteLibrary.h"
#include "engine/core/Time.h"
#include "game/Components/Pickupable.h"
#include "tests/fixtures/HudScene.h"

using namespace Engine;
using Components::PickupData;
using Components::PickupType;

namespace {

/// A pickup of the road at a world point above the HUD, with icons for energy and followers.
Components::Pickupable* Pickup(PickupType type, int count, bool isAdd) {
    GameObject* object = GameObject::Create("Pickup");
    object->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    auto* pickup = object->AddComponent<Components::Pickupable>();
    pickup->sprites.push_back({PickupType::Energy, Content::Art::SpriteLibrary::Get("GhostFire")});
    pickup->sprites.push_back({PickupType::Follower, Content::Art::SpriteLibrary::Get("PaperManIcon")});
    pickup->SetItem(std::make_shared<PickupData>(PickupData{type, count, isAdd}));
    return pickup;
}

struct RewardsTest : ::testing::Test {
    HudScene scene;
    // Members are initialised in declaration order, so scene must stay above run.
    Components::Manager::GameManager* run = scene.run;

    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& follower : run->FollowerData) counts.push_back(follower->Count);
        return counts;
    }
    std::string EnergyText() const { return scene.Part<Text>("EnergyNum")->text; }
};

TEST_F(RewardsTest, EnergyIsCreditedAtOnceAndFliesAsAtMostTwentyIcons) {
    struct Case {
        int energy, count;
        bool isAdd;
        int after, icons;
    };
    // 7 x 3 = 21 is a gain of 14 and sends 14 icons; 15 x 3 = 45 gains 30 and 4 + 25 = 29 gains
    // 25, both capped at 20. The last two cases gain nothing, so no icon flies.
    for (const Case& c : {Case{7, 3, false, 21, 14}, Case{15, 3, false, 45, 20}, Case{4, 25, true, 29, 20},
                          Case{0, 3, false, 0, 0}, Case{5, 1, false, 5, 0}}) {
        run->Energy = c.energy;
        // Setting Energy directly does not touch the text, so a case without icons must still show
        // what the case before it left, which is 29 for the last two.
        const std::string before = EnergyText();
        run->PickupItem(Pickup(PickupType::Energy, c.count, c.isAdd));
        EXPECT_EQ(run->Energy, c.after) << "the whole gain, before the first icon lands";
        EXPECT_EQ(scene.CountIconsUntilLanded(), c.icons) << c.energy << " x/+ " << c.count;
        EXPECT_EQ(EnergyText(), c.icons > 0 ? std::to_string(c.after) : before) << "written as an icon lands";
    }
}

TEST_F(RewardsTest, TheEnergyNumberChangesWhenTheFirstIconLands) {
    run->PickupItem(Pickup(PickupType::Energy, 2, true));
    std::vector<GameObject*> icons = scene.Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->GetComponent<Image>()->sprite, Content::Art::SpriteLibrary::Get("GhostFire"));
    EXPECT_NEAR(icons[0]->transform()->position().x, 1.0f, 1e-4f) << "starts over the pickup";
    // The first icon lands between 0.45 and 0.55 s. It writes the whole new total, 4 + 2 = 6, not
    // just its own unit.
    scene.game.Run(0.45);
    EXPECT_EQ(EnergyText(), "4");
    EXPECT_EQ(scene.Icons().size(), 2u);
    scene.game.Run(0.1);
    EXPECT_EQ(EnergyText(), "6");
    scene.game.Run(0.1);
    EXPECT_TRUE(scene.Icons().empty());
}

TEST_F(RewardsTest, AFollowerMultiplierWalksTheRunInOrder) {
    run->FollowerData[0]->Count = 3;
    run->FollowerData[1]->Count = 0;
    run->FollowerData[2]->Count = 12;
    run->PickupItem(Pickup(PickupType::Follower, 2, false));
    EXPECT_EQ(Counts(), (std::vector<int>{6, 0, 12})) << "the third waits for the first one's icons";
    scene.game.Run(0.1);
    EXPECT_EQ(Counts(), (std::vector<int>{6, 0, 12}));
    scene.game.Run(0.1);
    EXPECT_EQ(Counts(), (std::vector<int>{6, 0, 24}));
    // The third entry gains 12 but sends 10; the first entry's 3 are still flying and are counted
    // with them.
    EXPECT_EQ(scene.CountIconsUntilLanded(), 13) << "3 + at most 10";
    const auto cards = scene.hud->FollowerCards();
    EXPECT_EQ(cards[2]->GetComponent<Orvane::Tool::ReferenceCollector>()->GetComponent<Text>("HaveNum")->text,
              "x24");
}

TEST(RewardsOneFollowerTest, AFollowerAdditionCreditsOneUnitPerIcon) {
    HudScene scene(1);
    Components::Manager::FollowerData& follower = *scene.run->FollowerData[0];
    scene.run->PickupItem(Pickup(PickupType::Follower, 5, true));
    EXPECT_EQ(follower.Count, 4) << "the first unit at once";
    std::vector<int> seen{4};
    std::set<int> icons;
    for (int frame = 0; frame < 60; ++frame) {
        // Icons are collected before each step and by id, so one that lands during the step is
        // still counted, and just once.
        for (GameObject* icon : scene.Icons()) icons.insert(icon->GetInstanceID());
        scene.game.runtime.Step();
        // Only changes are noted, so two units credited within one frame would leave a gap in the
        // list.
        if (follower.Count != seen.back()) seen.push_back(follower.Count);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7, 8})) << "one unit per 0.05 s step";
    EXPECT_EQ(icons.size(), 5u);
    EXPECT_TRUE(scene.Icons().empty());
}

TEST_F(RewardsTest, AnUnknownPickupTypeThrowsAndChangesNothing) {
    const std::vector<int> counts = Counts();
    // The two values tried lie beyond either end of the known types, so both bounds are covered.
    EXPECT_THROW(run->PickupItem(Pickup(PickupType::Max, 3, true)), std::out_of_range);
    EXPECT_THROW(run->PickupItem(Pickup(static_cast<PickupType>(-1), 3, true)), std::out_of_range);
    EXPECT_EQ(run->Energy, 4);
    EXPECT_EQ(Counts(), counts);
    EXPECT_TRUE(scene.Icons().empty());
}

TEST_F(RewardsTest, IconsFreezeWhileTheGameIsPaused) {
    run->PickupItem(Pickup(PickupType::Energy, 3, true));
    scene.game.Run(0.2);
    const std::size_t flying = scene.Icons().size();
    const glm::vec3 at = scene.Icons().front()->transform()->position();
    Time::SetTimeScale(0.0f);
    // Three seconds is several times a flight, so an icon that ignored the time scale would have
    // landed.
    scene.game.Run(3.0);
    EXPECT_EQ(scene.Icons().size(), flying) << "no launch, no landing";
    EXPECT_EQ(scene.Icons().front()->transform()->position(), at);
    EXPECT_EQ(EnergyText(), "4");
    Time::SetTimeScale(1.0f);
    scene.game.Run(1.0);
    EXPECT_TRUE(scene.Icons().empty());
    EXPECT_EQ(EnergyText(), "7");
}

TEST_F(RewardsTest, AnIconWhoseTargetIsGoneEndsWithoutLanding) {
    run->PickupItem(Pickup(PickupType::Energy, 10, true));
    scene.game.Run(0.2);
    ASSERT_FALSE(scene.Icons().empty());
    Object::Destroy(scene.hud->EnergyTrans()->gameObject());
    scene.game.Run(1.0);
    EXPECT_TRUE(scene.Icons().empty()) << "the icons in the air are removed, no more are launched";
    EXPECT_EQ(run->Energy, 14) << "the energy stays credited";
    EXPECT_EQ(EnergyText(), "4") << "no icon landed";

    run->PickupItem(Pickup(PickupType::Follower, 2, false));
    scene.game.Run(0.1);
    Object::Destroy(scene.hud->gameObject());  // the HUD goes with its scene mid-flight
    scene.game.Run(1.0);
    // With x 2 the first entry is 6 at once, and the second becomes 6 before its card is looked
    // up; there the walk stops, so the third keeps its 3.
    EXPECT_EQ(Counts(), (std::vector<int>{6, 6, 3}))
        << "the entry reached is multiplied, then the walk finds no card";
}

TEST_F(RewardsTest, TheRewardPopUpsOpenUnderTheCanvas) {
    Transform* canvas = GameObject::Find("Canvas")->transform();
    run->PickupItem(Pickup(PickupType::Machines, 0, true));
    EXPECT_NE(canvas->Find("SlotMachines"), nullptr);
    run->PickupItem(Pickup(PickupType::SpiritGacha, 0, true));
    EXPECT_NE(canvas->Find("SpiritGacha"), nullptr);
}

}  // namespace
