#pragma once

#include <utility>

namespace Engine {

/// Counts the runtimes started in this process; a new runtime is a new "game process" for the
/// game's process-wide statics.
class RuntimeGeneration {
public:
    [[nodiscard]] static int Current() noexcept { return generation; }

private:
    friend class Runtime;
    static inline int generation = 0;
};

/// A process-wide value of the game that starts over with every Runtime, as it would with every
/// process on the device (tests run many runtimes in one process).
template <class T>
class PerRuntime {
public:
    explicit PerRuntime(T initialValue = T{}) : initial(initialValue), value(std::move(initialValue)) {}

    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }
    PerRuntime& operator=(T newValue) {
        Get() = std::move(newValue);
        return *this;
    }
    T& Get() {
        if (generation != RuntimeGeneration::Current()) {
            value = initial;
            generation = RuntimeGeneration::Current();
        }
        return value;
    }

private:
    T initial;
    T value;
    int generation = -1;
};

}  // namespace Engine
