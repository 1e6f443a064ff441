#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/YieldInstruction.h"

namespace Engine {

/// A resumable routine, written as a C++20 coroutine that `co_yield`s what it waits for:
/// `nullptr` (the next frame), a YieldInstruction such as WaitForSeconds, or another Routine
/// (run nested: its first step runs at once and the caller continues when it ends).
class Routine {
public:
    struct promise_type {
        std::unique_ptr<YieldInstruction> wait;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) noexcept { return {}; }
        template <class W>
        requires std::derived_from<W, YieldInstruction> std::suspend_always yield_value(W instruction) {
            wait = std::make_unique<W>(std::move(instruction));
            return {};
        }
        std::suspend_always yield_value(std::unique_ptr<YieldInstruction> instruction) noexcept {
            wait = std::move(instruction);
            return {};
        }
        std::suspend_always yield_value(Routine child) noexcept {
            nested = child.Release();
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    explicit Routine(Handle coroutine) noexcept : handle(coroutine) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(handle); }
    /// Hands the coroutine over to its new owner (the routine runner or a parent routine).
    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle, {}); }

private:
    void Reset() noexcept {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace Engine
