/*
 * Resets the process-wide state for a new run, then drives the world, modules, main-thread queue
 * and routines through each frame. Step advances the clocks first, so the later stages read the
 * new frame's times. Scaled time feeds an accumulator that decides how many fixed steps run, while
 * StepSeconds measures real time.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// A long hitch must not turn into a burst of physics steps: scaled frame time is capped here.
constexpr double kMaxScaledDeltaSec = 1.0 / 3.0;
// Frame times are float sums; a step that is due within this margin runs.
constexpr double kStepMargin = 1e-7;
}  // namespace

Runtime::Runtime(RuntimeOptions runtimeOptions) : options(runtimeOptions) {
    if (current) throw std::logic_error("only one Runtime may run at a time");
    current = this;
    // Makes each PerRuntime value return to its initial value on its next access.
    ++RuntimeGeneration::generation;
    Time::delta = Time::unscaledDelta = 0.0f;
    Time::scaledTime = Time::realTime = 0.0;
    Time::scale = 1.0f;
    Time::frames = 0;
    Time::inFixedStep = false;
    Random::InitState(options.seed);
    SceneManager::Reset();
    MainThreadQueue::Clear();
    objects = std::make_unique<World>();
}

Runtime::~Runtime() {
    // Shutdown comes first, while the modules and Current() are still available to code it runs;
    // the modules then go before the world is freed.
    objects->Shutdown();
    modules.clear();
    objects.reset();
    SceneManager::Reset();
    MainThreadQueue::Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no Runtime is running");
    return *current;
}

void Runtime::Step(double realDeltaSec) {
    // The cap applies after the time scale: a 0.5 s frame at scale 1 adds 1/3 s of scaled time but
    // 0.5 s of real time.
    const double scaled = std::min(realDeltaSec * Time::scale, kMaxScaledDeltaSec);
    Time::unscaledDelta = static_cast<float>(realDeltaSec);
    Time::delta = static_cast<float>(scaled);
    Time::realTime += realDeltaSec;
    Time::scaledTime += scaled;
    ++Time::frames;

    for (auto& module : modules) module->Input();

    fixedAccumulator += scaled;
    const double step = Time::fixedStep;
    // With a 0.02 s step, a first frame of 1/60 s runs none; the second brings the sum to 0.0333,
    // runs one and keeps 0.0133. The margin may leave the sum slightly below zero, which the next
    // frame makes up.
    while (fixedAccumulator + kStepMargin >= step) {
        fixedAccumulator -= step;
        Time::inFixedStep = true;
        objects->RunFixedUpdates();
        for (auto& module : modules) module->FixedStep();
        Time::inFixedStep = false;
    }

    objects->RunStarts();
    objects->RunUpdates();

    MainThreadQueue::RunPending();
    objects->Routines().ResumeDue();

    for (auto& module : modules) module->Animate();

    objects->RunLateUpdates();

    for (auto& module : modules) module->Render();

    objects->DestroyPending();
    for (auto& module : modules) module->EndOfFrame();
    SceneManager::EndOfFrame();
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Runtime::StepSeconds(double realSec) {
    // The margin keeps rounding in the summed frame times from adding an extra frame; zero or
    // negative seconds run none.
    const double end = Time::realTime + realSec - kStepMargin;
    while (Time::realTime < end) Step();
}

}  // namespace Engine
