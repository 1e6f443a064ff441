#pragma once

#include <string>

namespace Components::Followers {

/// The live stats of one follower, made by Follower::Init.
class FollowerCurState {
public:
    std::string Id;  ///< follower configuration id
    float CurHealth = 0.0f;
    float MaxHealth = 0.0f;
    float Attack = 0.0f;
    float AttackSpeed = 0.0f;  ///< attacks per second
    float Critical = 0.0f;     ///< fraction of 1
    float Dodge = 0.0f;        ///< fraction of 1
    float Speed = 0.0f;        ///< world units per second
    float Range = 0.0f;        ///< world units
    int Level = 0;
    bool IsFlyer = false;
    bool IsPlayer = false;

    /// A range of 2 or less fights in melee.
    [[nodiscard]] bool IsMelee() const noexcept { return Range <= 2.0f; }
};

}  // namespace Components::Followers
