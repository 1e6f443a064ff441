// Frame cost of the road scene at 1080 x 1920: the vehicle before the first gate with both pickups
// in view, the four pieces with their eight pickups, and the HUD. Drawn with the software backend,
// against the 16.7 ms budget of 60 fps (8 ms aimed at); and the update alone, as a headless run
// that keeps no picture steps it.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Manager/RoadManager.h"
#include "game/Configs/Constant.h"

using namespace Engine;

namespace {

/// Where the vehicle is held each frame: the first gate stands at the right of the view.
constexpr glm::vec3 kHold{21.0f, 4.0f, 0.0f};

void RoadFrame(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    Screen::SetResolution(1080, 1920);
    Runtime runtime;
    runtime.AddModule<EventSystem>();
    runtime.AddModule<PhysicsModule>();
    AudioModule::Install(runtime, true);
    runtime.AddModule<TweenModule>();
    runtime.AddModule<Renderer>(std::move(backend));
    Content::GameContent::Install(runtime);
    SceneManager::LoadScene(Configs::Constant::MainSceneId);
    auto root = Components::Manager::MainController::Instance();
    root->Player()->UpdatePlayerInfo();
    root->GameManager()->StartGame();
    while (SceneManager::GetActiveScene().buildIndex != Configs::Constant::RoadSceneId) runtime.Step();
    runtime.StepFrames(2);
    Transform* vehicle = Components::Manager::RoadManager::Instance()->RoadPlayer->transform();
    for (auto _ : state) {
        vehicle->SetPosition(kHold);
        runtime.Step();
    }
}

void BM_RoadFrame(benchmark::State& state) { RoadFrame(state, SdlBackend::CreateSoftware(1080, 1920)); }
BENCHMARK(BM_RoadFrame)->Unit(benchmark::kMillisecond);

void BM_RoadFrameUpdateOnly(benchmark::State& state) { RoadFrame(state, std::make_unique<NullBackend>()); }
BENCHMARK(BM_RoadFrameUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
