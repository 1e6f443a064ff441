/*
 * Plays animations on numbered tracks, each with a current entry and a chain of entries waiting
 * behind it. Changes and time steps do not call listeners directly: they append notices to a
 * queue, which is delivered once the tracks are consistent again. Posing is separate and
 * read-only: it samples the current entries at the times the last update left them. Entries are
 * shared, so a queued notice keeps its entry alive after the track has dropped it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TimeScale.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace Engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : shared(std::move(data)) {}

// Dismisses the current entries and those waiting behind them, without sending End or Dispose
// notices. The link is read before the dismissal, so the walk does not depend on what that leaves
// in the entry.
AnimationState::~AnimationState() {
    for (auto& entry : tracks) {
        for (auto queued = entry; queued;) {
            auto after = queued->next;
            queued->Dismiss();
            queued = after;
        }
    }
}

// A negative track, an unknown name or an absent skeleton each log an error and give null. The
// callers then return null and leave the tracks untouched.
const Animation* AnimationState::FindOrRefuse(int track, std::string_view name) const {
    const std::string skeleton = shared ? shared->name() : std::string("(none)");
    if (track < 0) {
        Debug::LogError("AnimationState of skeleton '" + skeleton + "': track " + std::to_string(track) +
                        " is negative");
        return nullptr;
    }
    const Animation* animation = shared ? shared->FindAnimation(name) : nullptr;
    if (!animation)
        Debug::LogError("AnimationState: skeleton '" + skeleton + "' has no animation '" + std::string(name) +
                        "'");
    return animation;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    return std::shared_ptr<TrackEntry>(new TrackEntry(shared, animation, track, loop));
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = FindOrRefuse(track, name);
    if (!animation) return nullptr;
    auto entry = NewEntry(track, *animation, loop);
    Replace(track, entry);
    // Start is normally delivered here, before the caller has the returned entry, so a listener
    // the caller then adds to that entry is too late for it. Within a listener, the outer drain
    // delivers it later.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delaySec) {
    const Animation* animation = FindOrRefuse(track, name);
    if (!animation) return nullptr;
    auto entry = NewEntry(track, *animation, loop);
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    if (!last) {
        // On an empty track the entry becomes current at once and sends Start, but it is neither
        // advanced nor posed until the delay has run out.
        entry->delayLeft = std::max(delaySec, 0.0f);
        Replace(track, entry);
        Drain();
        return entry;
    }
    while (last->next) last = last->next;
    // The start is measured on the previous entry's track time. A delay of zero or less counts
    // from the end of its loop: with a duration of 2, looping, at time 5, the loop ends at 2 * (1
    // + 2) = 6, so a delay of -0.5 starts the new entry at 5.5.
    float startAt = delaySec;
    if (startAt <= 0.0f) {
        const float duration = last->animation().duration();
        // The end of the loop it is in (a one-shot: its end, or now when it is past it).
        const float loopEnd = duration <= 0.0f ? last->trackTime()
                              : last->loop()   ? duration * (1.0f + std::floor(last->trackTime() / duration))
                                               : std::max(duration, last->trackTime());
        startAt += loopEnd;
    }
    entry->startAt = std::max(startAt, 0.0f);
    last->next = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    auto current = GetCurrent(track);
    if (!current) return;
    // The slot is emptied before any notice goes out, so listeners already find no current entry.
    // Unlike a replacement, this sends no Interrupt.
    tracks[static_cast<std::size_t>(track)] = nullptr;
    Leave(*current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<std::size_t>(track)];
}

void AnimationState::SetTimeScale(float value) { scale = TimeScale::Checked(value, scale, "AnimationState"); }

// Infinite and not-a-number steps are refused, since adding one would spoil an entry's time for
// good. The error is logged once per state, not on each frame.
bool AnimationState::RefusesStep(float stepSec) {
    if (std::isfinite(stepSec)) return false;
    if (!badStepLogged)
        Debug::LogError("AnimationState of skeleton '" + (shared ? shared->name() : std::string("(none)")) +
                        "': refused a step of " + std::to_string(stepSec) + " s");
    badStepLogged = true;
    return true;
}

void AnimationState::Update(float deltaSec) {
    // A negative step counts as zero, so time never runs backwards through this argument.
    const float delta = std::max(deltaSec, 0.0f) * scale;
    if (RefusesStep(delta)) return;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::shared_ptr<TrackEntry> entry = tracks[i];
        if (!entry) continue;
        float step = delta * entry->scale;
        // The entry's own scale can push a finite step out of range; that skips this track alone.
        if (RefusesStep(step)) continue;
        if (entry->delayLeft > 0.0f) {
            entry->delayLeft -= step;
            if (entry->delayLeft > 0.0f) continue;
            // What is left of the step after the delay is played: with 0.1 to wait and a step of
            // 0.25, the entry advances by 0.15.
            step = -entry->delayLeft;
            entry->delayLeft = 0.0f;
        }
        Advance(*entry, step);
        const std::shared_ptr<TrackEntry> next = entry->next;
        if (next && entry->time >= next->startAt) {
            // The old entry has already advanced by the whole step, so its last events come before
            // its Interrupt. The next one gets the excess: at time 1.5 with a start at 1.25 it
            // begins 0.25 in.
            const float overflow = entry->time - next->startAt;
            entry->next = nullptr;  // handed over, not dropped with the old entry
            Replace(static_cast<int>(i), next);
            Advance(*next, overflow);
        }
    }
    // Delivered after the loop, so no listener can change the tracks while they are being walked.
    Drain();
}

void AnimationState::Advance(TrackEntry& entry, float deltaSec) {
    const float duration = entry.played->duration();
    const float before = entry.time;
    entry.time += deltaSec;
    if (!entry.looping) {
        // Events are looked up no further than the end, though the entry's time keeps growing. The
        // flag makes Complete go out once, not on each later update.
        const float until = std::min(entry.time, duration);
        QueueEvents(entry, entry.animationLast, until);
        entry.animationLast = until;
        if (!entry.completeSent && entry.time >= duration) {
            entry.completeSent = true;
            Queue(Notice::Complete, entry.shared_from_this());
        }
        return;
    }
    // A looping animation without length completes once per update; returning here also avoids
    // dividing by zero below.
    if (duration <= 0.0f) {
        QueueEvents(entry, entry.animationLast, 0.0f);
        entry.animationLast = 0.0f;
        Queue(Notice::Complete, entry.shared_from_this());
        return;
    }
    // In doubles: a duration far below the step makes loop counts no int can hold.
    const double loops = std::floor(static_cast<double>(entry.time) / duration) -
                         std::floor(static_cast<double>(before) / duration);
    // With a duration of 1, going from 0.8 to 2.3 crosses two loop ends: events are taken from 0.8
    // to 1, then from a whole loop, then up to 0.3, with two Completes between. The cap is
    // compared before the cast, so the cast cannot overflow.
    const int wraps = loops <= kMaxLoopsPerUpdate ? static_cast<int>(loops) : kMaxLoopsPerUpdate;
    float after = entry.animationLast;
    for (int wrap = 0; wrap < wraps; ++wrap) {
        QueueEvents(entry, after, duration);
        Queue(Notice::Complete, entry.shared_from_this());
        after = -1.0f;  // the next loop starts afresh: an event at 0 fires
    }
    const float now = std::fmod(entry.time, duration);
    QueueEvents(entry, after, now);
    entry.animationLast = now;
}

void AnimationState::QueueEvents(TrackEntry& entry, float afterSec, float untilSec) {
    // One buffer is reused between calls. Listeners do not run while it is read, because the loop
    // below just queues.
    passed.clear();
    entry.played->CollectEvents(afterSec, untilSec, passed);
    if (passed.empty()) return;
    const auto self = entry.shared_from_this();
    for (const AnimationEvent* event : passed) Queue(Notice::Event, self, event);
}

// Fixes the order listeners see: Interrupt, End and Dispose for the old entry, Dispose for those
// waiting behind it, then Start for the new one. The track grows to fit its index, with empty
// slots in between.
void AnimationState::Replace(int track, const std::shared_ptr<TrackEntry>& entry) {
    if (static_cast<std::size_t>(track) >= tracks.size()) tracks.resize(static_cast<std::size_t>(track) + 1);
    std::shared_ptr<TrackEntry> old = tracks[static_cast<std::size_t>(track)];
    if (old) {
        Queue(Notice::Interrupt, old);
        Leave(*old);
    }
    tracks[static_cast<std::size_t>(track)] = entry;
    Queue(Notice::Start, entry);
}

void AnimationState::Leave(TrackEntry& entry) {
    const auto self = entry.shared_from_this();
    // Marked at once, while the Dispose notice and the dismissal that goes with it wait for the
    // drain.
    entry.disposed = true;
    Queue(Notice::End, self);
    Queue(Notice::Dispose, self);
    // What was queued after it never plays: it is only disposed.
    std::shared_ptr<TrackEntry> queued = std::move(entry.next);
    while (queued) {
        std::shared_ptr<TrackEntry> after = std::move(queued->next);
        queued->disposed = true;
        Queue(Notice::Dispose, queued);
        queued = std::move(after);
    }
}

void AnimationState::Queue(Notice kind, const std::shared_ptr<TrackEntry>& entry,
                           const AnimationEvent* event) {
    queue.push_back(Pending{kind, entry, event});
}

void AnimationState::Drain() {
    if (draining) return;  // the outer drain delivers what listeners cause
    draining = true;
    // Index loop: listeners may queue more while we deliver.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Copied, because a listener that queues more can make the vector reallocate and leave a
        // reference dangling.
        const Pending notice = queue[i];
        // A failing listener is logged; the drain must end, or no notice would ever arrive again.
        Guard("AnimationState listener", "", [&] { Deliver(notice); });
    }
    // Cleared after the loop and not item by item, so the index stays valid while new notices are
    // appended.
    queue.clear();
    draining = false;
}

// The entry's own listeners hear each notice before the state's. Dismissal follows both, so
// Dispose listeners still see the entry as it was.
void AnimationState::Deliver(const Pending& notice) {
    TrackEntry& entry = *notice.entry;
    switch (notice.kind) {
        case Notice::Start:
            entry.onStart.Invoke(entry);
            onStart.Invoke(entry);
            break;
        case Notice::Interrupt:
            entry.onInterrupt.Invoke(entry);
            onInterrupt.Invoke(entry);
            break;
        case Notice::End:
            entry.onEnd.Invoke(entry);
            onEnd.Invoke(entry);
            break;
        case Notice::Complete:
            entry.onComplete.Invoke(entry);
            onComplete.Invoke(entry);
            break;
        case Notice::Dispose:
            entry.onDispose.Invoke(entry);
            onDispose.Invoke(entry);
            entry.Dismiss();
            break;
        case Notice::Event:
            entry.onEvent.Invoke(entry, *notice.event);
            onEvent.Invoke(entry, *notice.event);
            break;
    }
}

// Bones return to the setup pose first, so those without a timeline do not keep an old pose; slot
// colours are not reset here. Tracks apply in index order, so where two time the same value the
// higher track wins.
void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    for (const auto& entry : tracks)
        if (entry && entry->delayLeft <= 0.0f) entry->played->Apply(skeleton, entry->animationTime());
}

// Lists the same entries in the same order as Apply would pose them, replacing what `out` held.
void AnimationState::Posings(std::vector<Posing>& out) const {
    out.clear();
    for (const auto& entry : tracks)
        if (entry && entry->delayLeft <= 0.0f) out.push_back({entry->played, entry->animationTime()});
}

}  // namespace Engine
