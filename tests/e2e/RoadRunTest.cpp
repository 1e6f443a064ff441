// A whole road as a player drives it: from the main scene into a run, along the road without
// touching the lanes, through whatever pop-ups its pickups open, into the battle.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Manager/RoadManager.h"
#include "game/Components/UI/SlotMachines.h"
#include "game/Components/UI/SpiritGacha.h"
#include "game/Configs/Constant.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::MainController;

namespace {

bool OnScene(int buildIndex) { return SceneManager::GetActiveScene().buildIndex == buildIndex; }

/// The first tappable control of an open reward pop-up; nullptr when none is open or none takes a
/// tap yet (the pop-up is still animating).
Button* TappableControlOfOpenPopup() {
    GameObject* canvas = GameObject::Find(MainController::Key::Canvas);
    if (!canvas) return nullptr;
    std::vector<Component*> popups;
    for (auto* machine : canvas->GetComponentsInChildren<Components::UI::SlotMachines>())
        popups.push_back(machine);
    for (auto* gacha : canvas->GetComponentsInChildren<Components::UI::SpiritGacha>())
        popups.push_back(gacha);
    for (Component* popup : popups)
        for (Button* button : popup->GetComponentsInChildren<Button>())
            if (button->interactable) return button;
    return nullptr;
}

TEST(RoadRun, AWholeRoadFromTheMainSceneEndsInTheBattle) {
    GameWorld game;
    Random::InitState(11);  // this road's upper lane opens a pop-up on the way
    const Ref<MainController> root = MainController::Instance();
    root->Player()->UpdatePlayerInfo();
    root->GameManager()->StartGame();
    ASSERT_TRUE(game.RunUntil([] { return OnScene(Configs::Constant::RoadSceneId); }, 5.0));
    const int roads = root->GameManager()->CurStage()->roadCount;
    EXPECT_FALSE(root->GameManager()->IsFight);

    // Four gates at the configured speed take well under a minute; pop-ups wait in real time.
    double left = 120.0;
    int taps = 0;
    while (!OnScene(Configs::Constant::FightSceneId) && left > 0.0) {
        if (Time::timeScale() == 0.0f) {
            // The pop-up holds the road; it takes its taps as a player gives them, half a second apart.
            if (Button* control = TappableControlOfOpenPopup()) {
                ASSERT_TRUE(UiTestDriver::Click(control)) << "the tap on " << control->name() << " missed";
                ++taps;
            }
            game.Run(0.5);
            left -= 0.5;
        } else {
            game.runtime.Step();
            left -= 1.0 / 60.0;
        }
    }
    ASSERT_TRUE(OnScene(Configs::Constant::FightSceneId)) << "the road never ended";
    EXPECT_GT(taps, 0) << "no pop-up opened on the way, so none was tapped";
    EXPECT_TRUE(root->GameManager()->IsFight);
    EXPECT_EQ(root->GameManager()->CurStage()->roadCount, roads - 1);
    EXPECT_GT(root->GameManager()->Mileage, 20.0f) << "the drive counted its seconds";
    EXPECT_NE(GameObject::Find(MainController::Key::Canvas), nullptr);
    EXPECT_EQ(Components::Manager::RoadManager::Instance(), nullptr);
    Time::SetTimeScale(1.0f);
}

}  // namespace
