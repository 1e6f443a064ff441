#pragma once

#include "engine/core/Behaviour.h"

namespace Components {

/// The player skill's area: grows to the skill's range and, for 2 s, hurts every enemy follower
/// that enters it (no critical or dodge roll).
class Skill : public Engine::Behaviour {
public:
    /// Takes its damage and size from the player's levels when it is made: a tap makes it before
    /// the frame's physics step, which must already find it sized and armed.
    void Awake() override;
    /// Lives 2 s of scaled time from its first frame.
    void Start() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    Engine::Routine AutoDestroy();

    float range = 0.0f;
    float attack = 0.0f;
};

}  // namespace Components
