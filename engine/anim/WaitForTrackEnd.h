#pragma once

#include <memory>

#include "engine/core/YieldInstruction.h"

namespace Engine {

class TrackEntry;

/// `co_yield WaitForTrackEnd(entry);` waits until the entry is interrupted, ends or completes,
/// whichever comes first (start and dispose do not count). A null entry, or one that has left its
/// track (also a queued one dropped before it played), does not hold the routine.
class WaitForTrackEnd final : public YieldInstruction {
public:
    explicit WaitForTrackEnd(const std::shared_ptr<TrackEntry>& entry);
    WaitForTrackEnd(WaitForTrackEnd&&) noexcept = default;
    WaitForTrackEnd& operator=(WaitForTrackEnd&&) noexcept = default;
    WaitForTrackEnd(const WaitForTrackEnd&) = delete;
    WaitForTrackEnd& operator=(const WaitForTrackEnd&) = delete;
    ~WaitForTrackEnd() override;

    [[nodiscard]] bool KeepWaiting() override;

private:
    std::weak_ptr<TrackEntry> watched;
    std::shared_ptr<bool> done;
    int interruptId = 0;
    int endId = 0;
    int completeId = 0;
};

}  // namespace Engine
