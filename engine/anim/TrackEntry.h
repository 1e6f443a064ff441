#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"

namespace Engine {

class SkeletonData;

/// One animation playing (or queued) on a track of an AnimationState.
///
/// Lifetime: AnimationState hands entries out as std::shared_ptr, so a held entry is always safe to
/// read, even after it has left its track. The state lets go of an entry when it is disposed
/// (replaced, cleared, or the state itself destroyed); from then on isDisposed() is true, changes to
/// it do nothing visible and it raises no more notifications. Its listeners are dropped right after
/// its dispose notification, so a listener may capture the entry without leaking it.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    /// The animation played (name(), duration()).
    [[nodiscard]] const Animation& animation() const noexcept { return *played; }
    [[nodiscard]] int trackIndex() const noexcept { return track; }
    [[nodiscard]] bool loop() const noexcept { return looping; }
    void SetLoop(bool value) noexcept { looping = value; }
    /// Speed of this entry, multiplied with the state's time scale. Negative values count as 0.
    [[nodiscard]] float timeScale() const noexcept { return scale; }
    void SetTimeScale(float value) noexcept { scale = value < 0.0f ? 0.0f : value; }
    /// Seconds this entry has played (scaled), growing past the duration.
    [[nodiscard]] float trackTime() const noexcept { return time; }
    /// Jumps to a track time; events before it are skipped, a due completion still comes.
    void SetTrackTime(float seconds) noexcept;
    /// The pose time: track time wrapped by the duration when looping, else held at the duration.
    [[nodiscard]] float animationTime() const noexcept;
    /// Seconds left before a queued entry begins playing (0 once it plays).
    [[nodiscard]] float delay() const noexcept { return delayLeft; }
    /// True once the track time has reached the duration (after the first loop when looping).
    [[nodiscard]] bool isComplete() const noexcept { return time >= played->duration(); }
    /// True once the entry has left its track (or its state was destroyed).
    [[nodiscard]] bool isDisposed() const noexcept { return disposed; }

    /// Notifications of this entry; the state's own events of the same name follow each one.
    /// Start: the entry became current. Interrupt: another entry replaced it. End: it left the track
    /// (replaced or cleared; a finished one-shot holds its last pose and does not end by itself).
    /// Complete: it reached its duration (every loop when looping). Dispose: last notice.
    Event<TrackEntry&> onStart{"onStart handler"}, onInterrupt{"onInterrupt handler"}, onEnd{"onEnd handler"},
        onComplete{"onComplete handler"}, onDispose{"onDispose handler"};
    /// An event key passed during an update, in time order.
    Event<TrackEntry&, const AnimationEvent&> onEvent{"onEvent handler"};

private:
    friend class AnimationState;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int trackIndex,
               bool loop);
    void Dismiss() noexcept;

    std::shared_ptr<const SkeletonData> owner;  // keeps the animation alive while the entry is held
    const Animation* played;
    int track;
    bool looping;
    float scale = 1.0f;
    float time = 0.0f;
    float animationLast = -1.0f;  // pose time reached by the last update; -1 before the first
    float delayLeft = 0.0f;
    float startAt = 0.0f;       // queued entries: the previous entry's track time at which this one begins
    bool completeSent = false;  // one-shots complete once
    bool disposed = false;
    std::shared_ptr<TrackEntry> next;  // queued by AddAnimation
};

}  // namespace Engine
