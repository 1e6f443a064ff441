#pragma once

#include "engine/core/Behaviour.h"

namespace Components {

/// The trigger at the road's end: the vehicle (tag "Player") entering it hands over to the battle.
class Check : public Engine::Behaviour {
public:
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
};

}  // namespace Components
