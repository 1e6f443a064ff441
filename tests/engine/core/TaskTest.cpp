/*
 * Checks when coroutine tasks resume and where their exceptions go. A TaskCompletionSource acts as
 * a gate that the test opens by hand, and the waiting coroutine goes on when the Runtime is
 * stepped. An exception reaches the awaiting coroutine, or the error log if nobody awaits the
 * task.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

Task<int> Answer(TaskCompletionSource<int>& source) { co_return co_await source.GetTask() + 1; }

// Both parameters are references and the coroutine frame does not copy what they refer to, so
// source and out must live until the chain has finished.
Task<> Chain(TaskCompletionSource<int>& source, std::string& out) {
    const int value = co_await Answer(source);
    out = "got " + std::to_string(value);
}

TEST(Task, ContinuationsResumeOnTheMainThreadQueue) {
    Runtime runtime;
    TaskCompletionSource<int> source;
    std::string out;
    Task<> chain = Chain(source, out);
    EXPECT_FALSE(chain.IsCompleted());
    source.SetResult(41);
    EXPECT_TRUE(out.empty()) << "the continuation waits for the main thread's turn";
    // Two awaits are nested, Chain on Answer and Answer on the source, so two frames are run: 41
    // becomes 42 in Answer, then text in Chain.
    runtime.StepFrames(2);
    EXPECT_EQ(out, "got 42");
    EXPECT_TRUE(chain.IsCompleted());
}

Task<> Failing(TaskCompletionSource<>& gate) {
    co_await gate.GetTask();
    throw std::runtime_error("login refused");
}

TEST(Task, AnUnobservedErrorIsWrittenToTheErrorLog) {
    LogCapture log;
    Runtime runtime;
    TaskCompletionSource<> gate;
    (void)Failing(gate);  // fire and forget
    gate.SetResult();
    runtime.Step();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Unobserved task failed: login refused");
}

Task<> Observer(TaskCompletionSource<>& gate, std::string& caught) {
    try {
        co_await Failing(gate);
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

TEST(Task, AnAwaitedErrorReachesTheAwaiterAndIsNotLogged) {
    LogCapture log;
    Runtime runtime;
    TaskCompletionSource<> gate;
    std::string caught;
    (void)Observer(gate, caught);
    gate.SetResult();
    runtime.StepFrames(2);
    EXPECT_EQ(caught, "login refused");
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
