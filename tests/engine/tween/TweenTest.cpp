/*
 * Checks tweens end to end by stepping a real runtime and reading back transforms, a camera size,
 * tween handles and the log. A tween is made by a static call such as Tween::MoveX, set up by
 * chained calls on the handle it returns, and then moved on by the TweenModule as the runtime
 * steps, so the module has to be added before the first tween is made. The fixture holds the
 * runtime, the module and one target, and a test compares values at chosen moments. One step is
 * 1/60 of a second, so 0.5 seconds are 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// An empty behaviour that gives the coroutine test something to call StartCoroutine on.
struct Host : Behaviour {};

// Members are built in the order they are written: the runtime must exist before AddModule is
// called on it, and the module is in place before a test makes its first tween.
struct TweenTest : ::testing::Test {
    Runtime runtime;
    TweenModule& tweens = runtime.AddModule<TweenModule>();
    Transform* box = GameObject::Create("box")->transform();

    /// The frame a tween made between frames starts in (its time is 0 there), then `seconds` more.
    void StartAndRun(double seconds) {
        // Without this extra step a tween would have run one frame less than `seconds`, and the
        // exact comparisons at a tween's end would fail.
        runtime.Step();
        runtime.StepSeconds(seconds);
    }
};

TEST_F(TweenTest, ATweenStartsInItsFirstFrameAndFollowsItsEaseToTheEnd) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // Halfway through, with t = 0.5 over a distance of 10: linear gives 5, OutQuad gives 1 - 0.5 *
    // 0.5 = 0.75 and so 7.5, InQuad gives 0.5 * 0.5 = 0.25 and so 2.5.
    for (const Case& c : {Case{Ease::Linear, 5.0f}, Case{Ease::OutQuad, 7.5f}, Case{Ease::InQuad, 2.5f}}) {
        // Puts the box back for each ease, since the previous case left it at x = 10. The y of 3
        // is there to show that MoveX writes x alone.
        box->SetPosition({0, 3, 0});
        Tween tween = Tween::MoveX(box, 10.0f, 1.0f);
        if (c.ease != Ease::OutQuad) tween.SetEase(c.ease);  // OutQuad is the default
        runtime.Step();
        EXPECT_EQ(box->position().x, 0.0f);
        runtime.StepSeconds(0.5);
        EXPECT_NEAR(box->position().x, c.atHalf, 1e-4f) << static_cast<int>(c.ease);
        EXPECT_TRUE(tween.IsActive());
        runtime.StepSeconds(0.5);
        EXPECT_EQ(box->position(), glm::vec3(10, 3, 0)) << "exactly the end value, y untouched";
        EXPECT_FALSE(tween.IsActive());
    }
    // Finished tweens leave the module's count by themselves; no Kill is needed.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesRunAtTimeScaleZero) {
    Transform* other = GameObject::Create("other")->transform();
    Tween scaled = Tween::LocalMoveY(box, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween unscaled = Tween::LocalMoveY(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Set before the first frame, so the scaled tween starts but gains no time during the two
    // seconds, while the one with SetUpdate(true) runs its full second.
    Time::SetTimeScale(0.0f);
    StartAndRun(2.0);
    EXPECT_EQ(box->localPosition().y, 0.0f);
    EXPECT_EQ(other->localPosition().y, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());

    // At double speed a quarter of a second counts as half a second of tween time, so the scaled
    // tween is at 0.5 now and done after the next quarter. The time spent at scale zero added
    // nothing.
    Time::SetTimeScale(2.0f);
    runtime.StepSeconds(0.25);
    EXPECT_NEAR(box->localPosition().y, 0.5f, 1e-4f);
    runtime.StepSeconds(0.25);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float at1_5;
        float atEnd;
    };
    // A yoyo with an even number of loops ends where it began, with an odd number at the end
    // value; a restart ends at the end value either way. At 1.5 seconds the second loop is half
    // done, which is x = 5 both backwards from 10 and forwards from 0.
    for (const Case& c : {Case{2, LoopType::Yoyo, 5.0f, 0.0f}, Case{2, LoopType::Restart, 5.0f, 10.0f},
                          Case{3, LoopType::Yoyo, 5.0f, 10.0f}}) {
        box->SetPosition({0, 0, 0});
        bool completed = false;
        Tween tween =
            Tween::MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                completed = true;
            });
        StartAndRun(1.0);
        // The moment one loop ends already belongs to the next: a yoyo stands at 10 ready to turn
        // back, a restart has jumped to 0.
        EXPECT_NEAR(box->position().x, c.type == LoopType::Yoyo ? 10.0f : 0.0f, 1e-3f);
        runtime.StepSeconds(0.5);
        EXPECT_NEAR(box->position().x, c.at1_5, 1e-3f);
        // Runs whatever is left of the loops: 0.5 seconds for two, 1.5 seconds for three.
        runtime.StepSeconds(c.loops - 1.5);
        EXPECT_TRUE(completed);
        EXPECT_EQ(box->position().x, c.atEnd) << c.loops << " loops";
    }
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
    Tween tween = Tween::Scale(box, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 10.25 seconds are 20.5 loops of 0.5 seconds. After 20 loops, an even number, the scale is
    // growing from 1 to 2 again, and half a loop more makes it 1.5.
    StartAndRun(10.25);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(box->localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(box->localScale().x, box->localScale().z);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    Tween::MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    StartAndRun(0.25);
    EXPECT_EQ(box->position().x, 0.0f);
    // Moves the box while the delay is still running. A start value read at creation would be 0
    // and pull the box back; read at the end of the delay it is 4, and halfway to 10 is 4 + 6 *
    // 0.5 = 7.
    box->SetPosition({4, 0, 0});
    runtime.StepSeconds(0.25);
    EXPECT_NEAR(box->position().x, 4.0f, 1e-4f);
    runtime.StepSeconds(0.5);
    EXPECT_NEAR(box->position().x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    int completions = 0;
    Tween tween = Tween::LocalMove(box, {1, 2, 3}, 1.0f).OnComplete([&] { ++completions; });
    StartAndRun(0.2);
    tween.Kill(true);
    // The second call finds the tween already ended, so it must not fire OnComplete again.
    tween.Kill(true);
    EXPECT_EQ(box->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    Tween quiet = Tween::LocalMoveZ(box, 9.0f, 1.0f).OnComplete([&] { ++completions; });
    StartAndRun(0.2);
    const float reached = box->localPosition().z;
    quiet.Kill();
    runtime.StepSeconds(1.0);
    EXPECT_EQ(box->localPosition().z, reached) << "killed without completing: it stays where it was";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingATargetsTweensCompletesAYoyoTurnBackToWhereItBegan) {
    Transform* other = GameObject::Create("other")->transform();
    box->SetEulerAngles({0, 0, 30});
    // Two yoyo loops end at the start value, so completing this turn early must give 30 degrees
    // back, not the -90 it was heading for.
    Tween::Rotate(box, {0, 0, -90}, 0.1f).SetLoops(2, LoopType::Yoyo);
    Tween::Scale(box, 3.0f, 1.0f);
    Tween untouched = Tween::Scale(other, 3.0f, 1.0f);
    runtime.Step();
    // Four frames in all, 0.05 seconds of tween time: the rotation is still in its first 0.1
    // second loop, so both tweens on the box are alive when they are killed.
    runtime.StepFrames(3);
    // The result is the number of tweens ended. The one on the other object is neither counted nor
    // touched, and a second call finds none left.
    EXPECT_EQ(Tween::Kill(box, true), 2);
    EXPECT_NEAR(box->eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(box->localScale(), glm::vec3(3.0f));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tween::Kill(box), 0);
}

TEST_F(TweenTest, RotationTurnsTheShortWayInWorldSpace) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetEulerAngles({0, 0, 90});
    box->SetParent(parent);
    // World angles: from 350 to 10 is 20 degrees through 0, or 340 the other way. Half of the
    // short way is 0.
    box->SetEulerAngles({0, 0, 350});
    Tween::Rotate(box, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    StartAndRun(0.5);
    const float z = box->eulerAngles().z;
    // An angle near 0 may read as 0.01 or as 359.99; taking the smaller distance to a full turn
    // accepts both.
    EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-2f) << "through 0, not through 180";
    runtime.StepSeconds(0.5);
    EXPECT_NEAR(box->eulerAngles().z, 10.0f, 1e-3f);
    // The tween works on the world angle, so the local one is 10 - 90 = -80, read as 280.
    EXPECT_NEAR(box->localEulerAngles().z, 280.0f, 1e-3f);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAnOffsetParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({5, 0, 0});
    // Keeps the local position, so the box moves with its parent to world x = 5. The end point x =
    // 10 of the world move is then local x = 5.
    box->SetParent(parent, false);
    Tween::Move(box, {10, 1, 0}, 0.5f);
    Tween::LocalMoveY(box, 4.0f, 1.0f).SetDelay(0.5f);
    StartAndRun(0.5);
    EXPECT_EQ(box->position(), glm::vec3(10, 1, 0));
    EXPECT_EQ(box->localPosition(), glm::vec3(5, 1, 0));
    // Sixty frames cover the one second of the delayed y tween while other code pushes x by 0.1 a
    // frame: 5 + 60 * 0.1 = 11. A tween that wrote the whole position would undo those pushes.
    for (int i = 0; i < 60; ++i) {
        box->SetLocalPosition({box->localPosition().x + 0.1f, box->localPosition().y, 0});
        runtime.Step();
    }
    EXPECT_NEAR(box->localPosition().x, 11.0f, 1e-3f) << "a per-axis tween leaves the other axes to others";
    EXPECT_EQ(box->localPosition().y, 4.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
    bool completed = false;
    Tween tween = Tween::MoveY(box, 5.0f, 1.0f).OnComplete([&] { completed = true; });
    StartAndRun(0.2);
    // Destruction waits for the end of the frame, so the handle still reads active until the next
    // step has run.
    Object::Destroy(box->gameObject());
    EXPECT_TRUE(tween.IsActive()) << "alive until the end of the frame";
    runtime.Step();
    EXPECT_FALSE(tween.IsActive());
    runtime.StepSeconds(1.0);
    // Even a Kill that asks for completion must not fire OnComplete once the target is gone.
    tween.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, OnCompleteMayDestroyTheTargetAndStartTheNextTween) {
    Transform* other = GameObject::Create("other")->transform();
    Ref<Transform> watched = box;
    Tween next;
    // The callback runs while the module is updating, and it both destroys the target and adds a
    // tween. The handle lives outside the lambda so the test can follow the new tween.
    Tween::LocalMoveY(box, 100.0f, 0.3f).OnComplete([&] {
        Object::Destroy(box->gameObject());
        next = Tween::LocalMoveX(other, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    StartAndRun(0.3);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(other->localPosition().x, 0.0f) << "the new tween started in the completing frame";
    // The new tween was at time 0 in the completing frame, so exactly its own 0.5 seconds are
    // left.
    runtime.StepSeconds(0.5);
    EXPECT_EQ(other->localPosition().x, 1.0f);
}

TEST_F(TweenTest, ARoutineWaitingForCompletionResumesTheFrameAfter) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> steps;
    int completedFrame = 0, resumedFrame = 0;
    // The lambda captures nothing and gets all it needs as parameters. The closure is a temporary
    // that is gone once this statement ends, and captures would go with it, while parameters are
    // kept in the coroutine's frame. The references point to locals of the test, which outlive the
    // steps below.
    host->StartCoroutine(
        [](Transform* target, std::vector<std::string>& out, int& completed, int& resumed) -> Routine {
            Tween move =
                Tween::MoveX(target, 3.0f, 0.5f).OnComplete([&completed] { completed = Time::frameCount(); });
            co_yield move.WaitForCompletion();
            resumed = Time::frameCount();
            // The cast cuts off decimals, so "moved to 3" also shows that the end value was
            // reached exactly; 2.9999 would print 2.
            out.push_back("moved to " + std::to_string(static_cast<int>(target->position().x)));
            Tween stopped = Tween::MoveX(target, 0.0f, 5.0f);
            stopped.Kill();
            // Waiting for a tween that has already been killed must let the routine go on instead
            // of holding it for ever.
            co_yield stopped.WaitForCompletion();
            out.push_back("killed tween waited for");
        }(box, steps, completedFrame, resumedFrame));
    runtime.StepSeconds(0.6);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved to 3", "killed tween waited for"}));
    // The tween is at time 0 in frame 1 and needs 30 frames more, so it completes in frame 31 and
    // the routine goes on in frame 32. The 0.6 seconds stepped are 36 frames, enough for both
    // waits.
    EXPECT_EQ(completedFrame, 31);
    EXPECT_EQ(resumedFrame, 32);
}

TEST_F(TweenTest, AnOrthographicCameraSizeTweens) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    Tween::OrthoSize(camera, 9.6f, 1.0f).SetEase(Ease::Linear);
    StartAndRun(0.5);
    // Halfway from 5 to 9.6 is 5 + 4.6 * 0.5 = 7.3.
    EXPECT_NEAR(camera->orthographicSize(), 7.3f, 1e-4f);
    runtime.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
}

TEST_F(TweenTest, AGenericFloatTweenAndHandlesThatOutliveTheirTween) {
    float value = 1.0f;
    Tween tween = Tween::To(
        box, [&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.0f);
    runtime.Step();
    EXPECT_EQ(value, 3.0f) << "a zero-length tween completes when it starts";
    runtime.Step();
    // The tween is over, yet each call on its handle still returns a handle to chain on and
    // changes nothing.
    tween.SetEase(Ease::OutBack).SetLoops(3).SetDelay(1.0f).SetUpdate(true).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.WaitForCompletion().KeepWaiting());
    // A handle that never had a tween behaves like one whose tween is over, so waiting on it does
    // not block.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.WaitForCompletion().KeepWaiting());
}

TEST_F(TweenTest, ACallbackThatThrowsIsLogged) {
    LogCapture log;
    Tween::MoveX(box, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    StartAndRun(0.1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("boom"), std::string::npos);
}

TEST_F(TweenTest, AThrowingGetterOrSetterIsLoggedOnceAndEndsOnlyItsTween) {
    struct Case {
        const char* label;
        std::function<float()> getter;
        std::function<void(float)> setter;
    };
    const Case cases[] = {
        {"getter", []() -> float { throw std::runtime_error("bad get"); }, [](float) {}},
        {"setter", [] { return 0.0f; }, [](float) { throw std::runtime_error("bad set"); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error below belongs to that case alone.
        LogCapture log;
        box->SetPosition({0, 0, 0});
        Tween broken = Tween::To(box, c.getter, c.setter, 1.0f, 0.5f);
        // A second tween on the same target, made after the broken one. It must still reach 10, so
        // the exception may neither skip the rest of the update nor end the target's other tweens.
        Tween::MoveX(box, 10.0f, 0.5f);
        EXPECT_NO_THROW(StartAndRun(0.5)) << c.label;
        EXPECT_FALSE(broken.IsActive()) << c.label;
        EXPECT_FLOAT_EQ(box->position().x, 10.0f) << c.label;
        // One line although some 30 frames were stepped: the tween ends at its first failure and
        // is not tried again.
        ASSERT_EQ(log.Errors().size(), 1u) << c.label;
        EXPECT_NE(log.Errors()[0].find("bad"), std::string::npos) << c.label;
    }
}

// A plain TEST, because the fixture would add the module and the first refusal could not happen.
TEST(TweenSetup, WithoutAModuleOrATargetATweenIsRefusedWithALine) {
    Runtime runtime;
    LogCapture log;
    Transform* box = GameObject::Create("box")->transform();
    Tween noModule = Tween::MoveX(box, 1.0f, 1.0f);
    // Adding the module afterwards does not revive the refused tween: the box is still at x = 0
    // after a full second.
    runtime.AddModule<TweenModule>();
    Tween noTarget = Tween::Scale(nullptr, 1.0f, 1.0f);
    runtime.StepSeconds(1.0);
    EXPECT_FALSE(noModule.IsActive());
    EXPECT_FALSE(noTarget.IsActive());
    EXPECT_EQ(box->position().x, 0.0f);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("no TweenModule"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("Tween::Scale: the target is null"), std::string::npos);
}

}  // namespace
