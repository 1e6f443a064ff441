#include "engine/anim/WaitForTrackEnd.h"

#include "engine/anim/TrackEntry.h"

namespace Engine {

WaitForTrackEnd::WaitForTrackEnd(const std::shared_ptr<TrackEntry>& entry)
    : watched(entry), done(std::make_shared<bool>(!entry || entry->isDisposed())) {
    if (*done) return;
    // The flag, not this object, is captured: the routine moves its wait around.
    auto finish = [flag = done](TrackEntry&) { *flag = true; };
    interruptId = entry->onInterrupt.AddListener(finish);
    endId = entry->onEnd.AddListener(finish);
    completeId = entry->onComplete.AddListener(finish);
}

WaitForTrackEnd::~WaitForTrackEnd() {
    const auto entry = watched.lock();
    if (!entry) return;  // also the moved-from shell
    entry->onInterrupt.Unsubscribe(interruptId);
    entry->onEnd.Unsubscribe(endId);
    entry->onComplete.Unsubscribe(completeId);
}

bool WaitForTrackEnd::KeepWaiting() {
    // A queued entry that is dropped before it plays is only disposed: it must not hold the routine.
    const auto entry = watched.lock();
    return !*done && entry && !entry->isDisposed();
}

}  // namespace Engine
