#pragma once

#include <cstdint>

namespace Components {

/// What a pickup gives. Max is the number of kinds; no record has it.
enum class PickupType : std::int32_t { Energy = 0, Follower = 1, Machines = 2, SpiritGacha = 3, Max = 4 };

}  // namespace Components
