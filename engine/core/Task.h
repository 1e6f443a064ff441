#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/MainThreadQueue.h"

namespace Engine {

namespace detail {

/// What a task and its awaiters share: the outcome and who waits for it.
template <class T>
struct TaskState {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
    bool observed = false;
    std::coroutine_handle<> continuation;

    ~TaskState() {
        // An error that nobody awaited would vanish silently; write it to the error log instead.
        if (error && !observed) LogFailure("Unobserved task", "", error);
    }
    void Complete() {
        done = true;
        if (auto waiting = std::exchange(continuation, {}))
            MainThreadQueue::Post([waiting] { waiting.resume(); });
    }
};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        state->error = std::current_exception();
        state->Complete();
    }
};

}  // namespace detail

namespace detail {

/// What Task<T> and Task<void> share: the shared state and the awaiting.
template <class T>
class TaskBase {
public:
    using State = TaskState<T>;

    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    [[nodiscard]] bool IsCompleted() const noexcept { return state && state->done; }
    [[nodiscard]] bool IsFaulted() const noexcept { return state && state->error; }

    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> waiting) { state->continuation = waiting; }

protected:
    /// Marks the outcome as seen and rethrows a stored error.
    void Observe() {
        state->observed = true;
        if (state->error) std::rethrow_exception(state->error);
    }
    std::shared_ptr<State> state;
};

}  // namespace detail

/// The result of an asynchronous method. The method runs at once up to its first co_await;
/// what follows an awaited task resumes on the main thread (through MainThreadQueue).
/// An error that no one awaits is written to the error log.
template <class T = void>
class Task : public detail::TaskBase<T> {
public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& value) {
            this->state->value = std::forward<U>(value);
            this->state->Complete();
        }
    };
    using detail::TaskBase<T>::TaskBase;

    T await_resume() {
        this->Observe();
        return std::move(*this->state->value);
    }
};

template <>
class Task<void> : public detail::TaskBase<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->Complete(); }
    };
    using detail::TaskBase<void>::TaskBase;

    void await_resume() { Observe(); }
};

/// Completes a task from a callback (a service answer, a dialog button).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state(std::make_shared<typename Task<T>::State>()) {}
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        if (state->done) return false;
        state->value = std::move(value);
        state->Complete();
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (state->done) return false;
        state->Complete();
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (state->done) return false;
        state->error = std::move(error);
        state->Complete();
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::State> state;
};

}  // namespace Engine
