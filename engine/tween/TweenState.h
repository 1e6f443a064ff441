#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace Engine {

/// One running tween as the tween module keeps it: what it moves, how, and how far it has got.
/// Handles (Tween, WaitForTween) reach it weakly, so they stay safe after it ends.
class TweenState {
public:
    TweenState(Object* target, std::function<void()> capture, std::function<void(float)> apply,
               float durationSec);

    /// Frame step with this frame's seconds (scaled or not, as the tween wants). The first call only
    /// starts the clock: a tween created in frame N has run one frame's time at frame N+1.
    void Advance(float deltaSec);
    /// Ends the tween; with `complete` it first jumps to its final value and fires OnComplete.
    void Kill(bool complete);
    /// False once completed, killed, or its target destroyed.
    [[nodiscard]] bool IsActive() const noexcept { return !finished && target.get() != nullptr; }
    /// True once it has ended for any reason (the module then drops it).
    [[nodiscard]] bool isFinished() const noexcept { return finished; }
    /// True once the start value has been read (options are fixed from then on).
    [[nodiscard]] bool hasStarted() const noexcept { return started; }
    [[nodiscard]] bool Targets(const Object* object) const noexcept { return target.get() == object; }

    // Options, set through Tween before the tween starts.
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    float delaySec = 0.0f;
    bool unscaled = false;
    std::function<void()> onComplete;

private:
    void Begin();
    /// Progress at the end: 0 (the start) after an even number of yoyo passes, else 1.
    [[nodiscard]] float FinalProgress() const noexcept;
    void Complete();

    Ref<Object> target;
    std::function<void()> capture;     // reads the start value
    std::function<void(float)> apply;  // writes the value at an eased progress
    float durationSec;
    double ageSec = 0.0;  // since the first frame step, delay included
    bool visited = false;
    bool started = false;
    bool finished = false;
};

}  // namespace Engine
