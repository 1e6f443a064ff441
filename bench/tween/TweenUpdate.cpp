// Cost of the tween step with N running tweens (flying icons, rising labels and toasts at once).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"

namespace {

void TweenStepWithRunningTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& module = runtime.AddModule<Engine::TweenModule>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::Transform* icon = Engine::GameObject::Create("icon")->transform();
        // Endless, so the set stays the same size however long the benchmark runs.
        Engine::Tween::Move(icon, {10.0f, 5.0f, 0.0f}, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    runtime.Step();
    for (auto _ : state) module.Animate();
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(TweenStepWithRunningTweens)->Arg(100)->Arg(1000);
