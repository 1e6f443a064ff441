#pragma once

#include "engine/core/Behaviour.h"

namespace Components {

/// A gate of a road piece: once one of its two pickups is taken, the other ignores the vehicle.
class InitItemPoint : public Engine::Behaviour {
public:
    /// True once one of the gate's pickups has been taken; never set back.
    bool IsGot = false;
};

}  // namespace Components
