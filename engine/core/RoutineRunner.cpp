#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

std::string_view NameOf(const Behaviour* owner) {
    return owner && owner->gameObject() ? std::string_view(owner->name()) : "?";
}

}  // namespace

bool Coroutine::IsRunning() const {
    auto routine = state.lock();
    return routine && !routine->finished;
}

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (auto& routine : routines) Finish(*routine);
    routines.clear();
}

Coroutine RoutineRunner::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->stack.push_back(routine.Release());
    routines.push_back(state);
    ++owner->routineCount;
    Advance(*state);
    return Coroutine(state);
}

void RoutineRunner::Advance(RoutineState& routine) {
    routine.running = true;
    while (!routine.finished && !routine.stack.empty()) {
        Routine::Handle top = routine.stack.back();
        top.resume();
        if (routine.finished) break;  // stopped from inside its own step
        auto& promise = top.promise();
        if (promise.error) {
            LogFailure("Routine", NameOf(routine.owner), promise.error);
            routine.finished = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            routine.stack.pop_back();
            continue;  // the caller goes on in the same frame
        }
        if (promise.nested) {
            routine.stack.push_back(std::exchange(promise.nested, {}));
            continue;  // a nested routine runs its first step at once
        }
        routine.yieldFrame = Time::frameCount();
        break;
    }
    routine.running = false;
    if (routine.stack.empty()) routine.finished = true;
    if (routine.finished) Finish(routine);
}

void RoutineRunner::Finish(RoutineState& routine) {
    routine.finished = true;
    // Let go of the owner at once: it may be freed before the current step returns.
    if (routine.owner) {
        --routine.owner->routineCount;
        routine.owner = nullptr;
    }
    if (routine.running) return;  // freed when its current step returns
    while (!routine.stack.empty()) {
        // A step stopped from inside may still have yielded a nested routine that never ran.
        if (auto nested = std::exchange(routine.stack.back().promise().nested, {})) nested.destroy();
        routine.stack.back().destroy();
        routine.stack.pop_back();
    }
}

void RoutineRunner::ResumeDue() {
    const int frame = Time::frameCount();
    const std::size_t count = routines.size();  // routines started during this pass wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> routine = routines[i];
        if (routine->finished || routine->yieldFrame >= frame) continue;
        auto& promise = routine->stack.back().promise();
        if (promise.wait) {
            bool waiting = false;
            if (!Guard("Routine", NameOf(routine->owner), [&] { waiting = promise.wait->KeepWaiting(); })) {
                Finish(*routine);
                continue;
            }
            if (waiting) continue;
        }
        promise.wait.reset();
        Advance(*routine);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->finished; });
}

void RoutineRunner::Stop(const Coroutine& handle) {
    if (auto routine = handle.state.lock()) Finish(*routine);
}

void RoutineRunner::StopAll(const Behaviour* owner) {
    if (owner->routineCount == 0) return;
    for (auto& routine : routines)
        if (routine->owner == owner) Finish(*routine);
}

}  // namespace Engine
