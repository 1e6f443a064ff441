/*
 * Checks the helper that looks up animation lengths and event times, waits for an animation to
 * end, tints a skeleton and sums bone rotations. One small skeleton, built from the JSON text
 * below, serves the tests, so expected values can be read straight from it. The waits are yielded
 * by coroutines on a bare component: a flag set after the yield shows, as the runtime is stepped,
 * whether the wait is over.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Slot.h"
#include "engine/core/Runtime.h"
#include "game/Components/Helper/AnimationHelper.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using Components::Helper::AnimationHelper;

namespace {

// The tests depend on these numbers: "attack" lasts 1 s and has two events of the same name,
// "flat" exists but has no length, and the three nested bones turn by 10, 20 and 30 degrees.
constexpr const char* kSkeleton = R"({
  "name": "helper-test",
  "bones": [{"name": "root", "rotation": 10}, {"name": "arm", "parent": "root", "rotation": 20},
            {"name": "hand", "parent": "arm", "rotation": 30}],
  "slots": [{"name": "a", "bone": "root"}, {"name": "b", "bone": "hand"}],
  "animations": {
    "attack": {"duration": 1.0, "timelines": [
      {"type": "rotate", "bone": "arm", "keys": [{"time": 0, "angle": 0}, {"time": 1, "angle": 45}]},
      {"type": "event", "keys": [{"time": 0.3, "name": "Attack"}, {"time": 0.6, "name": "Attack"}]}]},
    "idle": {"duration": 0.5, "timelines": []},
    "flat": {"duration": 0.0, "timelines": []}
  }
})";

// Adds nothing to Behaviour; it is there to have something that can start coroutines.
struct Host : Behaviour {};

struct AnimationHelperTest : ::testing::Test {
    // Members are built in this order, and the later ones use the earlier: the spine and the host
    // are added to the object. Keep the runtime first, so that it also outlives them.
    Runtime runtime;
    GameObject* object = GameObject::Create("follower");
    SkeletonAnimation* spine = [this] {
        auto* component = object->AddComponent<SkeletonAnimation>();
        component->skeletonData = SkeletonData::FromJson(kSkeleton, "helper-test", nullptr);
        return component;
    }();
    Host* host = object->AddComponent<Host>();
};

TEST_F(AnimationHelperTest, DurationsAndEventTimes) {
    LogCapture log;
    EXPECT_FLOAT_EQ(AnimationHelper::GetDuration(spine, "attack"), 1.0f);
    EXPECT_FLOAT_EQ(AnimationHelper::GetDuration(spine, "missing"), 0.0f);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FLOAT_EQ(AnimationHelper::GetTimePoint(spine, "attack", "Attack"), 0.3f) << "the first key wins";
    // An unknown event and an unknown animation both give -1, but only the latter logs an error.
    // GetDuration answers 0 for an unknown animation and logs nothing.
    EXPECT_FLOAT_EQ(AnimationHelper::GetTimePoint(spine, "attack", "Hit"), -1.0f);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FLOAT_EQ(AnimationHelper::GetTimePoint(spine, "missing", "Attack"), -1.0f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Animation not found: missing"});
}

TEST_F(AnimationHelperTest, WaitAnimEndReplacesTheLoopAndEndsWithTheOneShot) {
    spine->state().SetAnimation(0, "idle", true);
    bool done = false;
    // The pointer and the flag are passed as parameters and not captured: the lambda is a
    // temporary, and its captures would be gone when the coroutine resumes, while parameters are
    // kept in the coroutine's frame.
    host->StartCoroutine([](SkeletonAnimation* s, bool& flag) -> Routine {
        co_yield AnimationHelper::WaitAnimEnd(s, "attack");
        flag = true;
    }(spine, done));
    // No frame has run yet, so the coroutine goes as far as its first yield inside StartCoroutine,
    // and the animation is switched there.
    EXPECT_EQ(spine->state().GetCurrent(0)->animation().name(), "attack");
    runtime.StepSeconds(0.9);
    EXPECT_FALSE(done);
    runtime.StepSeconds(0.15);
    EXPECT_TRUE(done);

    done = false;
    host->StartCoroutine([](SkeletonAnimation* s, bool& flag) -> Routine {
        co_yield AnimationHelper::WaitAnimEnd(s, "attack");
        flag = true;
    }(spine, done));
    // The second wait is cut off after one frame, long before the 1 s of "attack" is over, so only
    // the change of animation can end it.
    runtime.Step();
    spine->state().SetAnimation(0, "idle", true);
    runtime.Step();
    EXPECT_TRUE(done) << "another animation on track 0 ends the wait";
}

TEST_F(AnimationHelperTest, TheStretchedWaitSetsAndKeepsTheComponentTimeScale) {
    bool done = false;
    host->StartCoroutine([](SkeletonAnimation* s, bool& flag) -> Routine {
        co_yield AnimationHelper::WaitAnimEnd(s, "attack", 2.0f);
        flag = true;
    }(spine, done));
    // The scale is the animation's length divided by the wanted time, 1.0 / 2.0 = 0.5, so 1 s of
    // "attack" fills 2 s.
    EXPECT_FLOAT_EQ(spine->timeScale, 0.5f);
    runtime.StepSeconds(1.9);
    EXPECT_FALSE(done);
    runtime.StepSeconds(0.15);
    EXPECT_TRUE(done);
    // The wait does not put the scale back; an animation played next also runs at 0.5 unless the
    // caller sets it.
    EXPECT_FLOAT_EQ(spine->timeScale, 0.5f);

    // With a length of 0 the formula would give 0 / 2 = 0 and stop the component. Both cases
    // therefore end inside StartCoroutine, without a frame, and leave the scale at 1.
    for (const char* name : {"missing", "flat"}) {
        bool instant = false;
        spine->timeScale = 1.0f;
        host->StartCoroutine([](SkeletonAnimation* s, const char* n, bool& flag) -> Routine {
            co_yield AnimationHelper::WaitAnimEnd(s, n, 2.0f);
            flag = true;
        }(spine, name, instant));
        EXPECT_TRUE(instant) << name;
        EXPECT_FLOAT_EQ(spine->timeScale, 1.0f);
    }
}

TEST_F(AnimationHelperTest, ColoursAndSummedRotations) {
    AnimationHelper::UpdateAnimColor(spine, Color{0.2f, 0.4f, 0.6f, 0.8f});
    for (const Slot& slot : spine->skeleton()->slots())
        EXPECT_EQ(slot.color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    // A null component is accepted; the line passes by not crashing.
    AnimationHelper::UpdateAnimColor(nullptr, Color::white());
    EXPECT_FLOAT_EQ(AnimationHelper::GetWorldRotation(spine->skeleton()->FindBone("root")), 10.0f);
    // The hand's value adds up its parents' rotations: 10 + 20 + 30 = 60.
    EXPECT_FLOAT_EQ(AnimationHelper::GetWorldRotation(spine->skeleton()->FindBone("hand")), 60.0f);
}

}  // namespace
