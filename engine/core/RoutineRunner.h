#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;

/// One started routine: the stack of nested coroutines, innermost last.
struct RoutineState {
    Behaviour* owner = nullptr;
    std::vector<Routine::Handle> stack;
    int yieldFrame = 0;
    bool running = false;
    bool finished = false;
};

/// A started routine as its starter sees it; it can be stopped with Behaviour::StopCoroutine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> routine) : state(std::move(routine)) {}
    /// True until the routine ends or is stopped.
    [[nodiscard]] bool IsRunning() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<RoutineState> state;
};

/// Runs every started routine: the first step inside StartCoroutine, the later ones once a frame
/// when their wait is over. A routine ends with its owner's object, on deactivation, or when stopped.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    Coroutine Start(Behaviour* owner, Routine routine);
    /// Frame step: resumes the routines whose wait is over (never one that yielded this frame).
    void ResumeDue();
    void Stop(const Coroutine& routine);
    void StopAll(const Behaviour* owner);
    /// Ends every routine at once (shutdown).
    void Clear();
    [[nodiscard]] std::size_t Count() const noexcept { return routines.size(); }

private:
    void Advance(RoutineState& routine);
    void Finish(RoutineState& routine);
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Engine
