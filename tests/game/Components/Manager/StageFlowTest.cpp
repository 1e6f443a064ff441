/*
 * Tests a whole run through GameManager: StartGame sets up the stage, ToNextStage(true) ends a
 * road and ToNextStage(false) ends a battle. SetUp puts empty scenes at build indexes 1 and 2 and
 * prepares the player profile, whose level selects the stage. After a step of the run the test
 * waits with Reach until the scene has changed, then goes on to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Components::Manager;

namespace {

/// The stage flow on bare road and battle scenes, so no pickup changes the numbers under test.
struct StageFlowTest : ::testing::Test {
    GameWorld game;
    // Needs game above it, whose construction provides the instance.
    GameManager* run = MainController::Instance()->GameManager();

    void SetUp() override {
        SceneManager::AddScene(1, "Road", [] { GameObject::Create("Road"); });
        SceneManager::AddScene(2, "Battle", [] { GameObject::Create("Battle"); });
        MainController::Instance()->Player()->UpdatePlayerInfo();
    }
    /// Steps until the scene of this build index is the active one.
    bool Reach(int buildIndex) {
        // Scene changes take some frames, so the wait gives up and returns false after 1 s.
        return game.RunUntil([buildIndex] { return SceneManager::GetActiveScene().buildIndex == buildIndex; },
                             1.0);
    }
    int FirstCount() const { return run->FollowerData.front()->Count; }
};

TEST_F(StageFlowTest, ATwoRoadStageAlternatesRoadsAndBattlesThenPaysOutInTheMainScene) {
    run->Coins = 12;
    run->StartGame();
    ASSERT_NE(run->CurStage(), nullptr);
    EXPECT_EQ(run->Energy, 4);
    ASSERT_EQ(run->FollowerData.size(), 1u);
    EXPECT_EQ(FirstCount(), 3);
    EXPECT_FALSE(run->IsFight);
    ASSERT_TRUE(Reach(1));
    EXPECT_EQ(run->PassRoadCount(), 1);

    struct Leg {
        int roadCountAfterRoad;
        int passRoadCountAfterWin;
        int energyAfterWin;
        int countAfterWin;
        int nextScene;
    };
    // Each win adds part 1 plus the next leg's number to both values: energy goes 4 + 1 + 2 = 7,
    // then 7 + 1 + 3 = 11, and the count 3 + 3 = 6, then 6 + 4 = 10. With no roads left the second
    // win leads to scene 0.
    for (const Leg& leg : {Leg{1, 2, 7, 6, 1}, Leg{0, 3, 11, 10, 0}}) {
        run->ToNextStage(true);
        EXPECT_EQ(run->CurStage()->roadCount, leg.roadCountAfterRoad);
        EXPECT_TRUE(run->IsFight);
        ASSERT_TRUE(Reach(2));
        EXPECT_EQ(run->PassRoadCount(), leg.passRoadCountAfterWin - 1)
            << "the leg number holds through its battle";
        run->ToNextStage(false);
        EXPECT_EQ(run->PassRoadCount(), leg.passRoadCountAfterWin);
        EXPECT_EQ(run->Energy, leg.energyAfterWin);
        EXPECT_EQ(FirstCount(), leg.countAfterWin);
        ASSERT_TRUE(Reach(leg.nextScene));
    }
    EXPECT_TRUE(run->IsFight) << "after the last battle the flag stays set in the main scene";
    Transform* toasts = MainController::Instance()->Toast()->transform();
    ASSERT_GT(toasts->childCount(), 0);
    // The newest toast is the last child.
    EXPECT_EQ(toasts->GetChild(toasts->childCount() - 1)->gameObject()->GetComponentInChildren<Text>()->text,
              "获得通票12,获得精魄0");

    // A second run: fresh followers and flag, the totals kept.
    run->StartGame();
    EXPECT_EQ(FirstCount(), 3);
    EXPECT_FALSE(run->IsFight);
    EXPECT_EQ(run->Coins, 12);
}

TEST_F(StageFlowTest, NoStageRowStartsNothingAndAStepWithoutARunIsLogged) {
    // The capture must exist before the call whose error it counts.
    LogCapture log;
    run->ToNextStage(true);
    EXPECT_EQ(log.Errors().size(), 1u) << "no run yet: the failure is logged, not thrown";
    MainController::Instance()->Player()->CurLevelId = 99;
    run->StartGame();
    EXPECT_EQ(run->CurStage(), nullptr);
    // Half a second gives a wrongly started load time to show; scene 0 must stay active.
    game.Run(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
}

}  // namespace
