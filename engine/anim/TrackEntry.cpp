/*
 * Converts an entry's unbounded track time into a pose time, and handles its jumps and its
 * disposal.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TimeScale.h"

namespace Engine {

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int trackIndex,
                       bool loop)
    : owner(std::move(data)), played(&animation), track(trackIndex), looping(loop) {}

void TrackEntry::SetTimeScale(float value) { scale = TimeScale::Checked(value, scale, "TrackEntry"); }

void TrackEntry::SetTrackTime(float seconds) noexcept {
    time = std::max(seconds, 0.0f);
    // A jump to 0 restores the mark of an entry not yet updated; other jumps count the new pose
    // time as already reached.
    animationLast = time > 0.0f ? animationTime() : -1.0f;
}

float TrackEntry::animationTime() const noexcept {
    const float duration = played->duration();
    // Guards fmod, which yields NaN for a zero divisor.
    if (duration <= 0.0f) return 0.0f;
    // At 2.5 s of a 1 s animation, looping gives 0.5 and a one-shot 1.0.
    return looping ? std::fmod(time, duration) : std::min(time, duration);
}

void TrackEntry::Dismiss() noexcept {
    disposed = true;
    next.reset();
    onStart.RemoveAllListeners();
    onInterrupt.RemoveAllListeners();
    onEnd.RemoveAllListeners();
    onComplete.RemoveAllListeners();
    onDispose.RemoveAllListeners();
    onEvent.RemoveAllListeners();
}

}  // namespace Engine
