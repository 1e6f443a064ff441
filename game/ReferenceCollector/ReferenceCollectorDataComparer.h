#pragma once

#include "game/ReferenceCollector/ReferenceCollectorData.h"

namespace Orvane::Tool {

/// Orders entries by key, descending, by character codes (an absent entry counts as an empty key).
/// Kept for the authoring side; nothing uses it while the game runs.
struct ReferenceCollectorDataComparer {
    /// Negative, zero or positive as the second key compares with the first.
    [[nodiscard]] int Compare(const ReferenceCollectorData* x, const ReferenceCollectorData* y) const;
};

}  // namespace Orvane::Tool
