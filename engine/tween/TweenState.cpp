/*
 * Moves one tween from its delay through its passes to its end, turning accumulated age into an
 * eased progress for the write callback. Each ending sets finished, after which Advance and Kill
 * return at once.
 */
#include "engine/tween/TweenState.h"

#include <cmath>

#include "engine/core/Guard.h"

namespace Engine {
namespace {
// Frame times are sums of float deltas; a tween whose end is due within this margin has ended.
constexpr double kDueMargin = 1e-6;
}  // namespace

TweenState::TweenState(Object* tweenTarget, std::function<void()> readStart, std::function<void(float)> write,
                       float duration)
    : target(tweenTarget), capture(std::move(readStart)), apply(std::move(write)), durationSec(duration) {}

void TweenState::Begin() {
    started = true;
    capture();
}

float TweenState::FinalProgress() const noexcept {
    return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 ? 0.0f : 1.0f;
}

void TweenState::Advance(float deltaSec) {
    if (finished) return;
    if (!target.get()) {
        finished = true;  // the target is gone: end quietly, no callback
        return;
    }
    if (visited)
        ageSec += deltaSec;
    else
        visited = true;
    if (ageSec + kDueMargin < delaySec) return;
    if (!started) Begin();

    const double played = ageSec - delaySec;
    // A zero duration ends here even for an endless tween, which also keeps the division below
    // away from zero.
    if (durationSec <= 0.0f ||
        (loops > 0 && played + kDueMargin >= static_cast<double>(durationSec) * loops)) {
        apply(FinalProgress());
        Complete();
        return;
    }
    // With a duration of 2 and 5 seconds played, passes is 2.5: pass 2, progress 0.5, run forwards
    // under Yoyo because 2 is even.
    const double passes = played / durationSec;
    const double pass = std::floor(passes);
    const auto progress = static_cast<float>(passes - pass);
    const bool backwards = loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1;
    apply(Easing::Evaluate(ease, backwards ? 1.0f - progress : progress));
}

void TweenState::Kill(bool complete) {
    if (finished) return;
    if (!complete || !target.get()) {
        finished = true;
        return;
    }
    // A tween killed during its delay has not captured its start value yet.
    if (!started) Begin();
    apply(FinalProgress());
    Complete();
}

void TweenState::Complete() {
    // Set before the callback, so a Kill from inside onComplete returns at once instead of
    // completing again.
    finished = true;
    if (onComplete) Guard("OnComplete of a tween", "", onComplete);
}

}  // namespace Engine
