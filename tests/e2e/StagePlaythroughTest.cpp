// Whole stages as the autoplayer plays them: its taps go through the pointer like a finger's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;
using Components::Manager::FightManager;
using Components::Manager::GameManager;
using Components::Manager::MainController;

namespace {

/// What the run looked like each time a road scene began.
struct Leg {
    int roadCount, fightCount, energy, summons;
    bool operator==(const Leg&) const = default;
};

/// One autoplayed stage from StartGame until the main scene is back (or `maxFrames`).
struct Playthrough {
    App::AutoplayReport report;
    std::vector<Leg> legs;
    std::vector<std::string> toasts;
    int frames = 0;

    /// `profile` may change the profile after its start values, `started` the run after StartGame.
    Playthrough(std::uint32_t seed, const std::function<void(MainController&)>& profile,
                const std::function<void(MainController&)>& started = {}, int maxFrames = 40000) {
        GameWorld game;
        Random::InitState(seed);
        game.runtime.AddModule<App::Autoplay>(report);
        MainController* root = MainController::Instance();
        root->Player()->UpdatePlayerInfo();
        if (profile) profile(*root);
        GameManager* run = root->GameManager();
        run->StartGame();
        if (started) started(*root);
        int lastScene = -1;
        for (; frames < maxFrames; ++frames) {
            game.runtime.Step();
            const int scene = SceneManager::GetActiveScene().buildIndex;
            if (scene == lastScene) continue;
            lastScene = scene;
            if (scene == Configs::Constant::RoadSceneId)
                legs.push_back({run->CurStage()->roadCount, run->CurStage()->fightCount, run->Energy,
                                run->FollowerData.front()->Count});
            if (scene == Configs::Constant::MainSceneId && !legs.empty()) break;
        }
        game.runtime.Step();  // the autoplayer notes a scene change at the end of the frame after it
        Transform* toast = root->Toast()->transform();
        for (int i = 0; i < toast->childCount(); ++i)
            toasts.push_back(toast->GetChild(i)->gameObject()->GetComponentInChildren<Text>(true)->text);
        Time::SetTimeScale(1.0f);
    }
};

void Strong(MainController& root) {
    // A strong turret and town: the stage is won.
    root.Player()->AttackLevel = 20;
    root.Player()->HealthLevel = 20;
}

TEST(StagePlaythrough, AStageWonFromStartGameToTheMainScene) {
    const Playthrough won(3, Strong);
    EXPECT_EQ(won.report.battlesWon, 2);
    EXPECT_EQ(won.report.battlesLost, 0);
    EXPECT_EQ(won.report.roads, 2);
    EXPECT_EQ(won.report.scene, "Main");
    ASSERT_EQ(won.legs.size(), 2u);
    // Stage 1: two roads and two battles. The road's end counts the road; the won battle counts
    // the battle and adds part + the next leg's number to the energy and to every summon count.
    EXPECT_EQ(won.legs[0].roadCount, 2);
    EXPECT_EQ(won.legs[0].fightCount, 2);
    EXPECT_EQ(won.legs[0].energy, 4);
    EXPECT_EQ(won.legs[0].summons, 3);
    EXPECT_EQ(won.legs[1].roadCount, 1);
    EXPECT_EQ(won.legs[1].fightCount, 1);
    ASSERT_FALSE(won.toasts.empty());
    EXPECT_EQ(won.toasts.back(), "获得通票" + std::to_string(won.report.tickets) + ",获得精魄" +
                                     std::to_string(won.report.spirit));
    EXPECT_GT(won.report.tickets, 0) << "killed enemies dropped tickets";
}

TEST(StagePlaythrough, ADefeatToastsTheRunsGainsAndGoesBackToTheMainScene) {
    // No summons to spend and a town that cannot take a hit: the first battle is lost.
    const Playthrough lost(3, {}, [](MainController& root) {
        root.GameManager()->FightHealth = 1.0f;
        for (const auto& follower : root.GameManager()->FollowerData) follower->Count = 0;
    });
    EXPECT_EQ(lost.report.battlesWon, 0);
    EXPECT_EQ(lost.report.battlesLost, 1);
    EXPECT_EQ(lost.report.scene, "Main");
    EXPECT_EQ(lost.legs.size(), 1u);
    ASSERT_FALSE(lost.toasts.empty());
    EXPECT_EQ(lost.toasts.back(), "获得通票" + std::to_string(lost.report.tickets) + ",获得精魄" +
                                      std::to_string(lost.report.spirit));
}

TEST(StagePlaythrough, OneSeedPlaysTheSameStageTwice) {
    const Playthrough first(7, Strong);
    const Playthrough second(7, Strong);
    EXPECT_EQ(first.report.Line(), second.report.Line());
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.legs, second.legs);
}

}  // namespace
