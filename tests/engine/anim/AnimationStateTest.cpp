/*
 * Steps an AnimationState by hand over a small test skeleton and compares the exact sequence of
 * notices it sends. The fixture's listeners turn each notice into a line of text, and a test reads
 * and empties that log after every action, so an expected list covers just what the last action
 * caused. SetAnimation, AddAnimation and ClearTrack change a track, Update moves time and sends
 * notices, and Apply alone writes the pose to a Skeleton. The remaining tests cover time scales,
 * refused input and failing listeners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TestSkeleton.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// Records every notification of the state as "kind name" (events as "event Name@trackTime").
struct AnimationStateTest : ::testing::Test {
    // Must stay above `state`: members are initialised in declaration order, and `state` is built
    // from this.
    std::shared_ptr<const SkeletonData> data = SkeletonData::FromJson(kTestSkeletonJson, "tester.json");
    AnimationState state{data};
    std::vector<std::string> log;

    AnimationStateTest() {
        // Makes one listener per kind of notice. The inner lambda keeps the `kind` pointer, which
        // stays valid because string literals are passed.
        auto record = [this](const char* kind) {
            return [this, kind](TrackEntry& entry) {
                log.push_back(std::string(kind) + " " + entry.animation().name());
            };
        };
        state.onStart.AddListener(record("start"));
        state.onInterrupt.AddListener(record("interrupt"));
        state.onEnd.AddListener(record("end"));
        state.onComplete.AddListener(record("complete"));
        state.onDispose.AddListener(record("dispose"));
        state.onEvent.AddListener([this](TrackEntry& entry, const AnimationEvent& event) {
            char at[16];
            // trackTime is read when the notice arrives, so it shows where the update ended and
            // not the event's own key time. Two events passed in one step therefore print the same
            // time.
            std::snprintf(at, sizeof at, "%.2f", static_cast<double>(entry.trackTime()));
            log.push_back("event " + event.name + "@" + at);
        });
    }
    // Returns the log and leaves it empty, so the next expectation starts from nothing.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsFireInTheUpdateWhoseTimePassesThem) {
    state.SetAnimation(0, "attack", false);
    // The start notice arrives from SetAnimation itself, before any Update.
    EXPECT_EQ(Take(), Log{"start attack"});
    struct Step {
        float delta;
        Log expected;
    };
    // The deltas add up to track times 0.25, 0.27, 0.57, 0.75, 1.05 and 2.05. The fifth step
    // passes both the second Attack and the end, and the event must come before the completion.
    const std::vector<Step> steps = {
        {0.25f, {}},
        {0.02f, {"event Attack@0.27"}},
        {0.30f, {"event Hit@0.57"}},
        {0.18f, {}},
        {0.30f, {"event Attack@1.05", "complete attack"}},
        {1.00f, {}},  // a finished one-shot holds: no more events, no second complete, no end
    };
    for (const Step& step : steps) {
        state.Update(step.delta);
        EXPECT_EQ(Take(), step.expected) << "after a step of " << step.delta;
    }
    // Completion does not free the track: the entry stays current until ClearTrack, which sends
    // end and dispose but no interrupt.
    EXPECT_TRUE(state.GetCurrent(0)->isComplete());
    state.ClearTrack(0);
    EXPECT_EQ(Take(), (Log{"end attack", "dispose attack"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, LoopsCompleteEveryLoopAndFireEventsToTheEndThenFromTheStart) {
    state.SetAnimation(0, "walk", true);
    Take();
    state.Update(0.45f);
    EXPECT_EQ(Take(), (Log{"event a@0.45", "event b@0.45"}));
    state.Update(0.2f);  // wraps at 0.5
    EXPECT_EQ(Take(), (Log{"complete walk", "event a@0.65"}));
    // Track time goes from 0.65 to 1.65, that is from 0.15 inside the second loop to 0.15 inside
    // the fourth. So the second loop still owes b, the third gives a and b, and the fourth gives
    // a, with a completion at each wrap.
    state.Update(1.0f);  // wraps at 1.0 and 1.5
    EXPECT_EQ(Take(), (Log{"event b@1.65", "complete walk", "event a@1.65", "event b@1.65", "complete walk",
                           "event a@1.65"}));
}

TEST_F(AnimationStateTest, ReplacingInterruptsEndsAndDisposesTheOldEntryThenStartsTheNew) {
    const auto walk = state.SetAnimation(0, "walk", true);
    std::vector<std::string> entryLog;
    walk->onInterrupt.AddListener([&](TrackEntry&) {
        entryLog.push_back("entry interrupt");
        log.push_back("entry interrupt");
    });
    state.Update(0.2f);
    Take();
    const auto attack = state.SetAnimation(0, "attack", false);
    // The entry's own listener hears the interrupt before the state's listener does, and the old
    // entry is fully disposed before the new one starts.
    EXPECT_EQ(Take(), (Log{"entry interrupt", "interrupt walk", "end walk", "dispose walk", "start attack"}));
    EXPECT_TRUE(walk->isDisposed());
    EXPECT_FALSE(attack->isDisposed());
    EXPECT_EQ(state.GetCurrent(0), attack);
    EXPECT_FLOAT_EQ(attack->trackTime(), 0.0f);
    EXPECT_EQ(walk->onInterrupt.Count(), 0u);  // listeners are dropped once disposed
}

TEST_F(AnimationStateTest, AListenerMaySetAnAnimationAndItsNoticesFollowInOrder) {
    state.SetAnimation(0, "attack", false);
    // Replaces the animation from inside a notice that Update is delivering. The notices this
    // causes must queue behind the current one, not cut into it.
    state.onEvent.AddListener([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name == "Hit") state.SetAnimation(0, "die", false);
    });
    Take();
    state.Update(0.6f);
    EXPECT_EQ(Take(), (Log{"event Attack@0.60", "event Hit@0.60", "interrupt attack", "end attack",
                           "dispose attack", "start die"}));
    state.Update(0.4f);
    EXPECT_EQ(Take(), (Log{"complete die"}));
}

TEST_F(AnimationStateTest, AFailingListenerIsLoggedAndTheOtherNoticesStillArrive) {
    LogCapture errors;
    bool thrown = false;
    state.onStart.AddListener([&thrown](TrackEntry&) {
        // Throws on the first start only, so the second SetAnimation below shows that the state
        // still works after the failure.
        if (!std::exchange(thrown, true)) throw std::runtime_error("bad listener");
    });
    EXPECT_NO_THROW(state.SetAnimation(0, "attack", false));
    EXPECT_EQ(Take(), Log{"start attack"});
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_NE(errors.Errors()[0].find("bad listener"), std::string::npos);
    state.SetAnimation(0, "die", false);
    EXPECT_EQ(Take(), (Log{"interrupt attack", "end attack", "dispose attack", "start die"}));
}

TEST_F(AnimationStateTest, QueuedAnimationTakesOverAtTheEndOfThePreviousOne) {
    state.SetAnimation(0, "die", false);
    // The returned entry is not current yet; it waits until "die" has ended.
    const auto walk = state.AddAnimation(0, "walk", true);
    Take();
    state.Update(0.2f);
    EXPECT_EQ(Take(), Log{});
    // The total is 0.45, and the 0.15 left after the end at 0.3 passes to walk. No time is lost at
    // the handover, and walk's event a already fires in this same update.
    state.Update(0.25f);  // die ends at 0.3; walk has played 0.15 of it
    EXPECT_EQ(Take(),
              (Log{"complete die", "interrupt die", "end die", "dispose die", "start walk", "event a@0.15"}));
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_NEAR(walk->trackTime(), 0.15f, 1e-5f);
}

TEST_F(AnimationStateTest, StateAndEntryTimeScalesMultiply) {
    struct Case {
        float stateScale, entryScale, expectedTime;
    };
    // The expected time is 0.4 x state scale x entry scale, so 2 and 0.5 cancel out and a zero on
    // either side stops the entry. The 0.8 lies beyond walk's 0.5 loop because track time is not
    // wrapped.
    for (const Case& c :
         {Case{1, 1, 0.4f}, Case{2, 1, 0.8f}, Case{2, 0.5f, 0.4f}, Case{0, 3, 0.0f}, Case{3, 0, 0.0f}}) {
        AnimationState scaled(data);
        scaled.SetTimeScale(c.stateScale);
        const auto entry = scaled.SetAnimation(0, "walk", true);
        entry->SetTimeScale(c.entryScale);
        scaled.Update(0.4f);
        EXPECT_FLOAT_EQ(entry->trackTime(), c.expectedTime) << c.stateScale << " x " << c.entryScale;
    }
}

TEST_F(AnimationStateTest, AnAnimationFarShorterThanAFrameQueuesABoundedNumberOfNotices) {
    const auto tiny = SkeletonData::FromJson(
        R"({"bones": [{"name": "root"}], "animations": {"blink": {"duration": 1e-30, "timelines": [
             {"type": "event", "keys": [{"time": 0, "name": "tick"}]}]}}})",
        "tiny.json");
    ASSERT_NE(tiny, nullptr);
    AnimationState blinking(tiny);
    int notices = 0;
    blinking.onComplete.AddListener([&](TrackEntry&) { ++notices; });
    blinking.onEvent.AddListener([&](TrackEntry&, const AnimationEvent&) { ++notices; });
    blinking.SetAnimation(0, "blink", true);
    // One frame spans about 1.7e28 loops of 1e-30 seconds, so sending a notice for each would
    // never finish.
    blinking.Update(1.0f / 60.0f);
    EXPECT_GT(notices, 0);
    // Each counted loop gives at most one tick and one completion, and one more tick may come from
    // the loop left running.
    EXPECT_LE(notices, 2 * AnimationState::kMaxLoopsPerUpdate + 1);
}

TEST_F(AnimationStateTest, ANonFiniteTimeScaleOrStepIsRefusedWithALine) {
    const auto entry = state.SetAnimation(0, "walk", true);
    // Values other than 1, so that a refused scale can be told apart from a reset to the default.
    state.SetTimeScale(2.0f);
    entry->SetTimeScale(0.5f);
    for (const float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        LogCapture capture;
        state.SetTimeScale(bad);
        entry->SetTimeScale(bad);
        // One line from the state and one from the entry, for each bad value.
        EXPECT_EQ(capture.Errors().size(), 2u) << bad;
    }
    EXPECT_FLOAT_EQ(state.timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(entry->timeScale(), 0.5f);
    LogCapture capture;
    state.Update(std::nanf(""));
    state.Update(INFINITY);
    // Unlike the scales, bad steps are reported once: the second one is dropped silently.
    EXPECT_EQ(capture.Errors().size(), 1u) << "one line per state";
    state.Update(0.1f);
    // 0.1 x 2 x 0.5 is 0.1, counted from zero, so neither bad step left a trace in the track time.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.1f) << "a refused step moves nothing";
}

TEST_F(AnimationStateTest, UnknownAnimationIsRefusedWithOneErrorLineAndChangesNothing) {
    const auto walk = state.SetAnimation(0, "walk", true);
    state.Update(0.2f);
    Take();
    LogCapture capture;
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", false), nullptr);
    // A negative track is refused in the same way, even though the animation exists.
    EXPECT_EQ(state.SetAnimation(-1, "walk", false), nullptr);
    ASSERT_EQ(capture.Errors().size(), 3u);
    EXPECT_EQ(capture.Errors()[0], "AnimationState: skeleton 'tester' has no animation 'fly'");
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_FLOAT_EQ(walk->trackTime(), 0.2f);
}

TEST_F(AnimationStateTest, ApplyPosesFromTheSetupPoseAtTheEntrysTime) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "attack", false);
    state.Update(0.25f);
    state.Apply(skeleton);
    Bone& arm = *skeleton.FindBone("arm");
    Bone& hand = *skeleton.FindBone("hand");
    // The key's value is added to the setup rotation: 0.25 of 90 is 22.5.
    EXPECT_FLOAT_EQ(arm.rotation, 90.0f + 22.5f);  // setup 90, plus a quarter of the way to 90
    EXPECT_FLOAT_EQ(hand.x, 50.0f);                // stepped key: holds 0 until 0.5
    state.Update(2.0f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(arm.rotation, 180.0f);  // a finished one-shot holds its last pose
    EXPECT_FLOAT_EQ(hand.x, 60.0f);

    // Replacing does not blend: the arm leaves its held 180 at once instead of easing back.
    state.SetAnimation(0, "walk", true);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(arm.rotation, 90.0f);  // untimed bones return to the setup pose
    // 0.25 is halfway through walk's 0.5 loop.
    EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->color.a, 0.5f);
}

}  // namespace
