// Cost of one engine frame with N idle behaviours (the per-frame overhead of the object model).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

class Idle final : public Engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void EngineFrameWithIdleBehaviours(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("idle")->AddComponent<Idle>();
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(EngineFrameWithIdleBehaviours)->Arg(100)->Arg(1000)->Arg(10000);
