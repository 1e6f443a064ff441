/*
 * Runs coroutines owned by a behaviour and steps the runtime to see when they resume and what ends
 * them. A routine runs up to its first yield inside StartCoroutine, then is resumed by frames as
 * its wait allows, and a yielded routine holds its caller until it finishes. Deactivating or
 * destroying the object ends its routines, as does StopAllCoroutines, while an exception ends just
 * the routine that threw it. Most checks count steps, so the run inside StartCoroutine has to be
 * added to the frames stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// Adds nothing of its own; it is there because routines are started on a behaviour.
struct Host : Behaviour {};

struct RoutineTest : ::testing::Test {
    std::vector<std::string> steps;  // declared before the runtime: routines end at its shutdown
    Runtime runtime;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
    // The lambda takes what it needs as parameters and captures nothing. A coroutine's parameters
    // live in its frame, while captures live in the lambda object, a temporary that is gone after
    // this statement.
    host->StartCoroutine([](std::vector<std::string>& out) -> Routine {
        out.push_back("first");
        co_yield nullptr;
        out.push_back("second");
    }(steps));
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    runtime.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeWaitRunsOn) {
    bool scaledDone = false, realDone = false;
    host->StartCoroutine([](bool& done) -> Routine {
        co_yield WaitForSeconds(0.5f);
        done = true;
    }(scaledDone));
    host->StartCoroutine([](bool& done) -> Routine {
        co_yield WaitForSecondsRealtime(0.5f);
        done = true;
    }(realDone));
    Time::SetTimeScale(0.0f);
    runtime.StepSeconds(1.0);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1.0f);
    // The time at scale 0 did not count, so the full 0.5 s is still to wait: 0.45 is too little,
    // and 0.45 + 0.06 = 0.51 is enough.
    runtime.StepSeconds(0.45);
    EXPECT_FALSE(scaledDone);
    runtime.StepSeconds(0.06);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
    int frames = 0;
    bool done = false;
    Time::SetTimeScale(2.0f);
    host->StartCoroutine([](bool& flag) -> Routine {
        co_yield WaitForSeconds(1.0f);
        flag = true;
    }(done));
    while (!done && frames < 100) {
        runtime.Step();
        ++frames;
    }
    // At scale 2 one scaled second takes 0.5 real seconds, which at 60 frames a second is 30
    // frames.
    EXPECT_EQ(frames, 30);  // one scaled second in half a real second
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutinesResumeTheCaller) {
    bool open = false;
    host->StartCoroutine([](std::vector<std::string>& out, bool& gate) -> Routine {
        out.push_back("outer");
        // The inner routine runs to its own first yield at once, so "inner" is recorded before
        // StartCoroutine returns.
        co_yield [](std::vector<std::string>& o) -> Routine {
            o.push_back("inner");
            co_yield nullptr;
            o.push_back("inner done");
        }(out);
        out.push_back("after inner");
        // The gate is held by reference, so the wait sees the change the test makes between
        // frames.
        co_yield WaitUntil([&gate] { return gate; });
        out.push_back("gate");
    }(steps, open));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner"}));
    runtime.StepFrames(3);
    EXPECT_EQ(steps.back(), "after inner");
    open = true;
    runtime.Step();
    EXPECT_EQ(steps.back(), "gate");
}

TEST_F(RoutineTest, StopsWithItsObjectOnDeactivationAndOnStopAll) {
    auto counting = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    };
    int destroyed = 0, deactivated = 0, stopped = 0;
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    Host* third = GameObject::Create("third")->AddComponent<Host>();
    host->StartCoroutine(counting(destroyed));
    other->StartCoroutine(counting(deactivated));
    Coroutine handle = third->StartCoroutine(counting(stopped));
    // The start and this frame bring each counter to 2, the value at which the three routines are
    // then ended in different ways.
    runtime.Step();
    Object::Destroy(host->gameObject());
    other->gameObject()->SetActive(false);
    third->StopAllCoroutines();
    EXPECT_FALSE(handle.IsRunning());
    runtime.StepFrames(3);
    // The doomed routine gets one more step in its last frame, 2 + 1 = 3, because Destroy waits
    // for the frame's end.
    EXPECT_EQ(destroyed, 3) << "runs to the end of the frame of its destruction, then stops";
    EXPECT_EQ(deactivated, 2);
    EXPECT_EQ(stopped, 2);
    other->gameObject()->SetActive(true);
    runtime.Step();
    EXPECT_EQ(deactivated, 2) << "a stopped routine does not come back with its object";
}

TEST_F(RoutineTest, RefusedOnAnInactiveObjectAndErrorsAreLogged) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    // Refused with the first logged line, as the object is inactive; the second line comes from
    // the throw below, so the order of the two starts matters.
    host->StartCoroutine([]() -> Routine { co_return; }());
    host->gameObject()->SetActive(true);
    host->StartCoroutine([]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("bad step");
    }());
    runtime.StepFrames(2);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("inactive"), std::string::npos);
    EXPECT_EQ(log.Errors()[1], "Routine of host failed: bad step");
}

TEST_F(RoutineTest, AStepMayStopItsOwnRoutine) {
    host->StartCoroutine([](Host* self, std::vector<std::string>& out) -> Routine {
        co_yield nullptr;
        // The routine is running while it is stopped, so its frame has to stay alive until the
        // step reaches the next yield; after that it is not resumed.
        self->StopAllCoroutines();
        out.push_back("still finishes its step");
        co_yield nullptr;
        out.push_back("never");
    }(host, steps));
    runtime.StepFrames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"still finishes its step"});
}

TEST_F(RoutineTest, AStepMayLoadASceneThatFreesItsOwner) {
    SceneManager::AddScene(0, "next", [] {});
    host->StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_yield nullptr;
        // Loading the scene frees the host, so the rest of the step uses only the list, which
        // belongs to the fixture.
        SceneManager::LoadScene(0);
        out.push_back("finishes its step");
        co_yield nullptr;
        out.push_back("never");
    }(steps));
    runtime.StepFrames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"finishes its step"});
    EXPECT_EQ(runtime.world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AFailingWaitIsLoggedAndEndsOnlyItsRoutine) {
    LogCapture log;
    int ticks = 0;
    host->StartCoroutine(
        []() -> Routine { co_yield WaitUntil([]() -> bool { throw std::runtime_error("bad wait"); }); }());
    host->StartCoroutine([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_yield nullptr;
        }
    }(ticks));
    runtime.StepFrames(3);
    // One step inside StartCoroutine and one for each of the 3 frames, so the failure next to it
    // cost this routine nothing.
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Routine of host failed: bad wait");
    EXPECT_EQ(runtime.world().Routines().Count(), 1u);
}

TEST_F(RoutineTest, ANestedRoutineYieldedByAStoppedStepIsFreedUnrun) {
    auto nested = [](std::vector<std::string>& out) -> Routine {
        out.push_back("never");
        co_return;
    };
    host->StartCoroutine([](Host* self, std::vector<std::string>& out, auto child) -> Routine {
        self->StopAllCoroutines();
        // Calling child creates the inner routine without running it. As its caller has just been
        // stopped, it must be released without a first step, which the empty list confirms.
        co_yield child(out);
    }(host, steps, nested));
    runtime.StepFrames(2);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(runtime.world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesOfADisabledBehaviourGoOnUntilItsObjectIsDeactivated) {
    int ticks = 0;
    host->StartCoroutine([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_yield nullptr;
        }
    }(ticks));
    // Only the behaviour is disabled here and its object stays active, so the count goes on from 1
    // to 3 over two frames.
    host->SetEnabled(false);
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 3) << "disabling leaves the routines running";
    host->gameObject()->SetActive(false);
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 3) << "deactivating the object stops them";
    EXPECT_EQ(runtime.world().Routines().Count(), 0u);
}

}  // namespace
