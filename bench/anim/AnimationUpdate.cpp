// Cost of advancing and posing 200 skeletons a frame (followers, turret, reels and cards together
// stay well under this count), without drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/anim/ChainSkeleton.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace {

// All skeletons share one parsed data object, and loading and setup stay outside the timed loop.
void AnimationUpdateOf200Skeletons(benchmark::State& state) {
    const auto data = Engine::SkeletonData::FromJson(
        Bench::ChainSkeletonJson(static_cast<int>(state.range(0))), "bench.json");
    std::vector<std::unique_ptr<Engine::Skeleton>> skeletons;
    std::vector<std::unique_ptr<Engine::AnimationState>> states;
    int events = 0;
    for (int i = 0; i < 200; ++i) {
        skeletons.push_back(std::make_unique<Engine::Skeleton>(data));
        states.push_back(std::make_unique<Engine::AnimationState>(data));
        states.back()->onEvent.AddListener(
            [&events](Engine::TrackEntry&, const Engine::AnimationEvent&) { ++events; });
        // Start times are staggered by 0.01 s, so number 30 begins at 0.3 s of the 0.5 s walk and
        // the skeletons do not all reach the same keys in one frame.
        states.back()->SetAnimation(0, "walk", true)->SetTrackTime(0.01f * static_cast<float>(i));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            // The order matters: time advances, the animation then poses the bones, and world
            // transforms are derived from that pose.
            states[i]->Update(1.0f / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
    }
    benchmark::DoNotOptimize(events);
    // Counts one item per skeleton and frame.
    state.SetItemsProcessed(state.iterations() * 200);
}

}  // namespace

// Bones per skeleton.
BENCHMARK(AnimationUpdateOf200Skeletons)->Arg(8)->Arg(24);
