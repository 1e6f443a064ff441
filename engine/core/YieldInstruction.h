#pragma once

#include <functional>

namespace Engine {

/// Something a routine waits for. The runner polls it once a frame, from the frame after the yield.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    /// True while the routine must keep waiting.
    [[nodiscard]] virtual bool KeepWaiting() = 0;
};

/// Waits the given seconds of scaled time: it stands still while the time scale is 0.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds);
    [[nodiscard]] bool KeepWaiting() override;

private:
    double until;
};

/// Waits the given seconds of real time, whatever the time scale.
class WaitForSecondsRealtime final : public YieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds);
    [[nodiscard]] bool KeepWaiting() override;

private:
    double until;
};

/// Waits until the predicate holds (checked once a frame).
class WaitUntil final : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : condition(std::move(predicate)) {}
    [[nodiscard]] bool KeepWaiting() override { return !condition(); }

private:
    std::function<bool()> condition;
};

/// Waits while the predicate holds (checked once a frame).
class WaitWhile final : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : condition(std::move(predicate)) {}
    [[nodiscard]] bool KeepWaiting() override { return condition(); }

private:
    std::function<bool()> condition;
};

}  // namespace Engine
