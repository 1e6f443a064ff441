#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace Engine {

class Skeleton;

/// Plays animations of one SkeletonData on numbered tracks (higher tracks pose over lower ones).
///
/// Notifications are queued while the state works and delivered in order once it is done (at the
/// end of Update, SetAnimation, AddAnimation, ClearTrack), first to the entry's listeners, then to
/// the state's. A listener may set animations; what that causes is delivered after what was queued.
/// In one update a track delivers: events passed before the loop end, complete, the events after
/// the wrap; then, when a queued entry takes over, the old entry's interrupt, end, dispose and the
/// new one's start. Replacing with SetAnimation sends the same four at once.
class AnimationState {
public:
    /// A state for skeletons of `data` (null: every set-animation is refused with an error line).
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    /// Entries still held elsewhere read as disposed; no notification is sent.
    ~AnimationState();

    [[nodiscard]] const SkeletonData* data() const noexcept { return shared.get(); }

    /// Plays the named animation on the track from its start, replacing what played there (and
    /// dropping what was queued after it). A name the skeleton lacks, or a negative track, is refused
    /// with one error line and changes nothing: the result is null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues the named animation after the track's last entry; it begins when that entry has played
    /// `delaySec` seconds, or, for delaySec <= 0, at the end of its current loop plus delaySec.
    /// On an empty track it plays at once (after delaySec when positive). Refused like SetAnimation.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delaySec = 0.0f);
    /// Ends the track's entry (end, dispose) and drops what was queued; the skeleton keeps its pose.
    void ClearTrack(int track);
    /// ClearTrack for every track.
    void ClearTracks();
    /// The entry playing on the track, or null.
    [[nodiscard]] std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    /// Speed of the whole state, multiplied with each entry's. Negative values count as 0; NaN and
    /// infinities are refused with an error line and the old speed kept.
    [[nodiscard]] float timeScale() const noexcept { return scale; }
    void SetTimeScale(float value);

    /// Advances every track by deltaSec (times this state's and each entry's time scale) and
    /// delivers the events, completions and hand-overs that time passed. A looping entry delivers
    /// at most kMaxLoopsPerUpdate loops per update (an animation far shorter than a frame would
    /// otherwise queue one notice per loop without bound); the loops beyond pass in silence.
    /// A step that is not finite is refused (one error line per state) and nothing moves.
    void Update(float deltaSec);
    static constexpr int kMaxLoopsPerUpdate = 16;
    /// Poses the skeleton: bones from their setup pose, then each track's animation at its time.
    void Apply(Skeleton& skeleton) const;
    /// An animation in play and its pose time.
    struct Posing {
        const Animation* animation;
        float timeSec;
    };
    /// What Apply poses now, track by track, into `out` (cleared first).
    void Posings(std::vector<Posing>& out) const;

    /// Notifications of every entry of every track, after the entry's own listeners.
    Event<TrackEntry&> onStart{"onStart handler"}, onInterrupt{"onInterrupt handler"}, onEnd{"onEnd handler"},
        onComplete{"onComplete handler"}, onDispose{"onDispose handler"};
    Event<TrackEntry&, const AnimationEvent&> onEvent{"onEvent handler"};

private:
    enum class Notice { Start, Interrupt, End, Complete, Dispose, Event };
    struct Pending {
        Notice kind;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event = nullptr;
    };

    const Animation* FindOrRefuse(int track, std::string_view name) const;
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);
    /// True (and logged once per state) for a step that is not finite.
    bool RefusesStep(float stepSec);
    void Advance(TrackEntry& entry, float deltaSec);
    void QueueEvents(TrackEntry& entry, float afterSec, float untilSec);
    /// Makes `entry` the track's current one; the old one is interrupted and leaves.
    void Replace(int track, const std::shared_ptr<TrackEntry>& entry);
    /// Takes an entry off its track: end and dispose, and dispose for what was queued after it.
    void Leave(TrackEntry& entry);
    void Queue(Notice kind, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event = nullptr);
    void Drain();
    void Deliver(const Pending& notice);

    std::shared_ptr<const SkeletonData> shared;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    std::vector<Pending> queue;
    std::vector<const AnimationEvent*> passed;  // scratch list of events passed in one update
    float scale = 1.0f;
    bool draining = false;
    bool badStepLogged = false;
};

}  // namespace Engine
