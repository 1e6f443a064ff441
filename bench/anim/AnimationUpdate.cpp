// Cost of advancing and posing 200 skeletons a frame (followers, turret, reels and cards together
// stay well under this count), without drawing.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace {

// A follower-sized skeleton: a chain of bones with a slot each, a walk loop timing every bone and
// two step events.
std::string FollowerJson(int boneCount) {
    using Json = nlohmann::json;
    Json bones = Json::array(), slots = Json::array(), timelines = Json::array();
    // Names appended rather than built with "b" + to_string: g++ 12 at -O3 warns falsely on that.
    const auto named = [](char prefix, int index) {
        return std::string(1, prefix).append(std::to_string(index));
    };
    for (int i = 0; i < boneCount; ++i) {
        const std::string name = named('b', i);
        Json bone = {{"name", name}};
        if (i > 0) bone.update({{"parent", named('b', i - 1)}, {"x", 20}});
        bones.push_back(bone);
        slots.push_back({{"name", named('s', i)}, {"bone", name}, {"attachment", "a"}});
        timelines.push_back({{"type", "rotate"},
                             {"bone", name},
                             {"keys",
                              {{{"time", 0}, {"angle", -10}},
                               {{"time", 0.25}, {"angle", 10}},
                               {{"time", 0.5}, {"angle", -10}}}}});
        timelines.push_back(
            {{"type", "translate"},
             {"bone", name},
             {"keys", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.5}, {"x", 2}, {"y", 1}}}}});
    }
    timelines.push_back({{"type", "event"},
                         {"keys", {{{"time", 0.1}, {"name", "step"}}, {{"time", 0.35}, {"name", "step"}}}}});
    const Json skeleton = {{"bones", bones},
                           {"slots", slots},
                           {"animations", {{"walk", {{"duration", 0.5}, {"timelines", timelines}}}}}};
    return skeleton.dump();
}

void AnimationUpdateOf200Skeletons(benchmark::State& state) {
    const auto data =
        Engine::SkeletonData::FromJson(FollowerJson(static_cast<int>(state.range(0))), "bench.json");
    std::vector<std::unique_ptr<Engine::Skeleton>> skeletons;
    std::vector<std::unique_ptr<Engine::AnimationState>> states;
    int events = 0;
    for (int i = 0; i < 200; ++i) {
        skeletons.push_back(std::make_unique<Engine::Skeleton>(data));
        states.push_back(std::make_unique<Engine::AnimationState>(data));
        states.back()->onEvent.AddListener(
            [&events](Engine::TrackEntry&, const Engine::AnimationEvent&) { ++events; });
        states.back()->SetAnimation(0, "walk", true)->SetTrackTime(0.01f * static_cast<float>(i));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            states[i]->Update(1.0f / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
    }
    benchmark::DoNotOptimize(events);
    state.SetItemsProcessed(state.iterations() * 200);
}

}  // namespace

// Bones per skeleton.
BENCHMARK(AnimationUpdateOf200Skeletons)->Arg(8)->Arg(24);
