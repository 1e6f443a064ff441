#pragma once

#include "game/Components/PickupType.h"

namespace Components {

/// One pickup record, shared by the road's list and the pickup that shows it.
struct PickupData {
    PickupType Type = PickupType::Energy;
    /// Energy and Follower: the amount to add or the factor to multiply by; 0 for the pop-ups.
    int Count = 0;
    /// True: add Count; false: multiply by Count.
    bool IsAdd = false;
};

}  // namespace Components
