/*
 * Checks the clock by stepping a Runtime with chosen frame lengths and reading back the deltas,
 * the total time and the number of FixedUpdate calls. The time scale is set after the Runtime
 * exists. Random is tested here too, for its integer bounds and for repeating its draws from a
 * seed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

struct FixedCounter : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(Time, FixedStepRunsZeroOneOrSeveralTimesPerFrameByScaledTime) {
    struct Case {
        float timeScale;
        double frameSec;
        int frames;
        int expectedSteps;
    };
    // With a fixed step of 0.02 s, 60 frames of 1/60 s make 1 s and 50 steps, or 150 at scale 3.
    // Two frames of 0.05 s make 0.1 s and 5 steps, so one frame may run several; a single 0.01 s
    // frame is too short for one.
    for (const Case& c : {Case{1.0f, 1.0 / 60.0, 60, 50}, Case{0.0f, 1.0 / 60.0, 60, 0},
                          Case{3.0f, 1.0 / 60.0, 60, 150}, Case{1.0f, 0.05, 2, 5}, Case{1.0f, 0.01, 1, 0}}) {
        Runtime runtime;
        auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
        runtime.Step(0.0);  // Start runs; no time passes
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) runtime.Step(c.frameSec);
        EXPECT_EQ(counter->steps, c.expectedSteps) << "scale " << c.timeScale << " frame " << c.frameSec;
    }
}

TEST(Time, ScaledAndUnscaledDeltas) {
    Runtime runtime;
    Time::SetTimeScale(0.5f);
    runtime.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(Time, ANotANumberTimeScaleCountsAsZeroAndLeavesScaledTimeIntact) {
    Runtime runtime;
    runtime.Step(0.1);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    runtime.Step(0.1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    runtime.Step(0.1);
    // The middle frame ran at scale 0, so the sum is 0.1 + 0 + 0.1. A NaN let into the total would
    // have stayed there.
    EXPECT_NEAR(Time::timeAsDouble(), 0.2, 1e-6);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndSeedsReplay) {
    Runtime runtime;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    const float f = Random::Range(1.0f, 2.0f);
    // The replay must make the same calls in the same order, first the integer and then the float,
    // to get the same values.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(1.0f, 2.0f), f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
}

}  // namespace
