// Frame cost of a battle: N followers a side fighting in the middle of the field with their
// bullets in flight. BM_BattleFrame runs the update, routines, physics and contacts without
// drawing (aim: 1 ms at 100 a side on one core); BM_BattleFrameDrawn adds the software drawing
// at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "game/Components/Bullet/Bullet.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Configs/Constant.h"

using namespace Engine;
using Components::Manager::FightManager;

namespace {

/// A battle scene of a fresh run with `perSide` followers a side, of the table's kinds in turn,
/// packed in two facing blocks in the middle; they do not die, so the fight holds still.
std::unique_ptr<Runtime> Battle(int perSide, bool drawn) {
    Screen::SetResolution(1080, 1920);
    auto runtime = std::make_unique<Runtime>();
    runtime->AddModule<EventSystem>();
    runtime->AddModule<PhysicsModule>();
    AudioModule::Install(*runtime, true);
    runtime->AddModule<TweenModule>();
    if (drawn) runtime->AddModule<Renderer>(SdlBackend::CreateSoftware(1080, 1920));
    Content::GameContent::Install(*runtime);
    SceneManager::LoadScene(Configs::Constant::MainSceneId);
    Components::Manager::MainController* root = Components::Manager::MainController::Instance();
    root->Player()->UpdatePlayerInfo();
    root->GameManager()->StartGame();
    while (SceneManager::GetActiveScene().buildIndex != Configs::Constant::RoadSceneId) runtime->Step();
    root->GameManager()->ToNextStage(true);
    while (SceneManager::GetActiveScene().buildIndex != Configs::Constant::FightSceneId) runtime->Step();
    runtime->Step();
    FightManager* manager = FightManager::Instance();
    manager->StopAllCoroutines();  // no intro, no timed summons: the field holds what we put there
    const auto& rows = root->ConfigManager()->followerConfigs->configs;
    for (int side = 0; side < 2; ++side) {
        const bool isPlayer = side == 0;
        for (int i = 0; i < perSide; ++i) {
            const auto& row = rows[static_cast<std::size_t>(i) % rows.size()];
            Components::Followers::Follower* follower = manager->CallFollower({row.id, 1, 0}, isPlayer);
            const float column = static_cast<float>(i % 10) * 0.3f;
            const float line = static_cast<float>(i / 10) * 0.25f;
            follower->transform()->SetPosition(
                {isPlayer ? -0.4f - column : 0.4f + column, -3.0f + line, 0.0f});
            follower->CurStateData.MaxHealth = follower->CurStateData.CurHealth = 1e9f;
        }
    }
    runtime->StepFrames(120);  // the fight under way, bullets in flight
    return runtime;
}

void BM_BattleFrame(benchmark::State& state) {
    const std::unique_ptr<Runtime> runtime = Battle(static_cast<int>(state.range(0)), false);
    for (auto _ : state) runtime->Step();
    state.counters["bullets"] =
        static_cast<double>(GameObject::Find("BulletContent")->transform()->childCount());
}
BENCHMARK(BM_BattleFrame)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BattleFrameDrawn(benchmark::State& state) {
    const std::unique_ptr<Runtime> runtime = Battle(static_cast<int>(state.range(0)), true);
    for (auto _ : state) runtime->Step();
}
BENCHMARK(BM_BattleFrameDrawn)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
