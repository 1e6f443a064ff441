// Cost of loading one skeleton file of many bones, each with a slot, a skin attachment and two
// timelines: names are looked up for every parent, slot, skin entry and timeline, so a search
// through the list per look-up grows with the square of the bones.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/anim/ChainSkeleton.h"
#include "engine/anim/SkeletonData.h"

namespace {

void SkeletonLoad(benchmark::State& state) {
    const std::string text = Bench::ChainSkeletonJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto data = Engine::SkeletonData::FromJson(text, "bench.json");
        if (!data) state.SkipWithError("the skeleton does not load");
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

// Bones in the file.
BENCHMARK(SkeletonLoad)->Arg(1000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
