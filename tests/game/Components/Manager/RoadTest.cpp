/*
 * Tests the road scene: how its pieces, pickups and end trigger are laid out, how the vehicle and
 * camera move, and how reaching the trigger starts the battle. RoadFixture gives access to the
 * running scene; the movement tests press the lane button or let the vehicle drive, then let game
 * time pass before they measure. The record test instead loads many roads for each stage factor,
 * because the pickups are drawn at random.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/ConfigManager.h"
#include "tests/fixtures/RoadFixture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::PickupData;
using Components::PickupType;

namespace {

class RoadTest : public RoadFixture {
protected:
    // Looked up on each call, because loading the scene again replaces the button.
    static Button* LaneButton() { return GameObject::Find("ChangeRoadBtn")->GetComponent<Button>(); }
    float VehicleY() const { return Vehicle()->transform()->position().y; }
};

TEST_F(RoadTest, LaysFourPiecesEndToEndFromTheOriginAndTheEndPieceAfterThem) {
    const std::vector<Components::Road*> pieces = Pieces();
    EXPECT_EQ(pieces.front()->transform()->position(), glm::vec3(0.0f));
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i]->transform()->position(), pieces[i - 1]->GetEnd()->position()) << "piece " << i;
    Components::Check* trigger = EndTrigger();
    ASSERT_NE(trigger, nullptr);
    EXPECT_GT(trigger->transform()->position().x, pieces.back()->GetEnd()->position().x);
}

// s is the smallest amount an adding pickup may carry; multiplier is the one factor expected for
// that s.
struct CountRange {
    int s;
    int multiplier;
};

class RoadRecordsTest : public RoadFixture, public ::testing::WithParamInterface<CountRange> {};

// s = the stage's part + PassRoadCount(); on a first road PassRoadCount() is 1.
TEST_P(RoadRecordsTest, EightRecordsWithCountsForTheStageFactor) {
    const CountRange range = GetParam();
    std::map<int, int> addCounts;
    std::set<PickupType> randomKinds;
    int multipliers = 0;
    // One road has 8 records, so 30 roads give 240, enough draws to expect both ends of the range
    // s to s + 13 to turn up.
    for (int road = 0; road < 30; ++road) {
        // Set before the load, since the pickups are created with the scene. PassRoadCount() adds
        // 1, so for s = 13 the part is 12.
        Run()->CurStage()->part = range.s - 1;
        SceneManager::LoadScene(Configs::Constant::RoadSceneId);
        game.runtime.Step();
        const std::vector<Components::Pickupable*> pickups = Pickups();
        ASSERT_EQ(pickups.size(), 8u);
        // Records come in pairs, one pair per gate: 0 and 1, then 2 and 3. The set ignores which
        // of the two gates has energy.
        std::set<PickupType> fixedPairs;
        for (int gate = 0; gate < 2; ++gate) {
            EXPECT_EQ(pickups[2 * gate]->Data()->Type, pickups[2 * gate + 1]->Data()->Type);
            fixedPairs.insert(pickups[2 * gate]->Data()->Type);
        }
        EXPECT_EQ(fixedPairs, (std::set<PickupType>{PickupType::Energy, PickupType::Follower}));
        for (std::size_t i = 0; i < pickups.size(); ++i) {
            const PickupData& record = *pickups[i]->Data();
            if (i >= 4) randomKinds.insert(record.Type);
            // These kinds carry 0 and no add flag, so they must be taken out before the last
            // branch, which would read the 0 as a multiplier.
            if (record.Type == PickupType::Machines || record.Type == PickupType::SpiritGacha) {
                EXPECT_EQ(record.Count, 0);
                EXPECT_FALSE(record.IsAdd);
            } else if (record.IsAdd) {
                ++addCounts[record.Count];
            } else {
                EXPECT_EQ(record.Count, range.multiplier);
                ++multipliers;
            }
        }
    }
    ASSERT_FALSE(addCounts.empty());
    // The map is sorted by count, so its two ends are the smallest and largest amounts drawn; for
    // s = 2 they are 2 and 15.
    EXPECT_EQ(addCounts.begin()->first, range.s);
    EXPECT_EQ(addCounts.rbegin()->first, range.s + 13);
    EXPECT_GT(multipliers, 0);
    EXPECT_EQ(randomKinds.size(), 4u) << "the last two gates offer every kind";
}

// 12 and 13 sit on either side of the step from x2 to x3.
INSTANTIATE_TEST_SUITE_P(StageFactors, RoadRecordsTest,
                         ::testing::Values(CountRange{2, 2}, CountRange{12, 2}, CountRange{13, 3},
                                           CountRange{20, 3}));

TEST_F(RoadTest, LaneButtonMovesBetweenLanesAndTheLastOfRapidPressesWins) {
    EXPECT_FLOAT_EQ(VehicleY(), 4.0f) << "the road starts in the upper lane";
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.2);
    EXPECT_NEAR(VehicleY(), 2.0f, 1e-4f);
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.2);
    EXPECT_NEAR(VehicleY(), 4.0f, 1e-4f);

    // Three presses with no run of game time between them; an odd number ends in the other lane.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.3);
    EXPECT_NEAR(VehicleY(), 2.0f, 1e-4f) << "down, up, down: the lower lane";
}

TEST_F(RoadTest, LanePressesTurnTheWheelUpFirstThenDown) {
    Transform* wheel = GameObject::Find("SkillBtn")->transform();
    // A turn of 0.1 s each way: halfway out, the wheel leans the way it turns.
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.04);
    const float first = wheel->eulerAngles().z;
    EXPECT_TRUE(first > 1.0f && first < 90.5f) << first;
    // Lets the turn out and back, 0.2 s in all, finish, so the second lean starts from rest.
    game.Run(0.3);
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.04);
    const float second = wheel->eulerAngles().z;
    // Angles are read from 0 to 360, so a lean of -45 degrees shows as 315.
    EXPECT_TRUE(second > 269.5f && second < 359.0f) << second;
}

TEST_F(RoadTest, DrivesAtTheConfiguredSpeedWithTheCameraThreeUnitsAhead) {
    const float speed = Root()->ConfigManager()->basicConfigs->carSpeed;
    EXPECT_FLOAT_EQ(Manager()->Speed, speed);
    const float startX = Vehicle()->transform()->position().x;
    game.Run(1.0);
    const float x = Vehicle()->transform()->position().x;
    EXPECT_NEAR(x - startX, speed * 1.0f, speed * 0.05f);
    // The camera follows in the physics step, before the body moves in it.
    EXPECT_NEAR(Camera::main()->transform()->position().x, x + 3.0f, speed * Time::fixedDeltaTime() + 1e-3f);
    EXPECT_FLOAT_EQ(Camera::main()->transform()->position().y, 3.0f);
}

TEST_F(RoadTest, MileageCountsScaledSecondsAndStandsStillWhilePaused) {
    float before = Run()->Mileage;
    game.Run(1.0);
    EXPECT_NEAR(Run()->Mileage - before, 1.0f, 0.02f);

    Time::SetTimeScale(0.0f);
    before = Run()->Mileage;
    const float x = Vehicle()->transform()->position().x;
    game.Run(0.5);
    EXPECT_FLOAT_EQ(Run()->Mileage, before);
    EXPECT_FLOAT_EQ(Vehicle()->transform()->position().x, x) << "the vehicle stands";
    EXPECT_FLOAT_EQ(Vehicle()->Rigidbody()->velocity().x, Manager()->Speed) << "its velocity is still set";

    Time::SetTimeScale(3.0f);
    before = Run()->Mileage;
    game.Run(0.5);
    EXPECT_NEAR(Run()->Mileage - before, 1.5f, 0.05f);
}

TEST_F(RoadTest, TheEndTriggerIgnoresOtherCollidersAndHandsTheVehicleOverToTheBattle) {
    Components::Check* trigger = EndTrigger();
    ASSERT_NE(trigger, nullptr);
    const int roads = Run()->CurStage()->roadCount;
    // The foreign collider is placed right on the trigger and given 0.1 s of physics, so an
    // unfiltered trigger would fire.
    Stranger(trigger->transform()->position());
    game.Run(0.1);
    EXPECT_FALSE(Run()->IsFight);
    EXPECT_EQ(Run()->CurStage()->roadCount, roads);

    DriveTo(trigger->transform()->position());
    EXPECT_TRUE(Run()->IsFight);
    EXPECT_EQ(Run()->CurStage()->roadCount, roads - 1);
    ASSERT_TRUE(game.RunUntil([] { return OnScene(Configs::Constant::FightSceneId); }, 5.0));
    EXPECT_EQ(Manager(), nullptr) << "the road's manager is gone with its scene";
}

TEST_F(RoadTest, ASecondRoadStartsInTheUpperLaneWithTheFlagClear) {
    // Leaves the first road in the lower lane. A lane flag kept across the load would make the
    // next road's first press go up.
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.2);
    SceneManager::LoadScene(Configs::Constant::RoadSceneId);
    game.runtime.Step();
    EXPECT_FLOAT_EQ(VehicleY(), 4.0f);
    ASSERT_TRUE(UiTestDriver::Click(LaneButton()));
    game.Run(0.2);
    EXPECT_NEAR(VehicleY(), 2.0f, 1e-4f) << "the first press of the new road goes down";
}

}  // namespace
