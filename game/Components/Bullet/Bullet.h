#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace Engine {
class Collider2D;
}

namespace Components::Followers {
class Follower;
}

namespace Components::Bullet {

/// A short-lived hit of the battle: the shot's stats, the chance rule and the contact steps that
/// every kind resolves in the same order (critical roll, friend or foe, the melee-against-flyer
/// rule, dodge, sound, critical mark, damage).
class Bullet : public Engine::Behaviour {
protected:
    Bullet() = default;
    Bullet(const Bullet& other) : Behaviour(other) {}

    /// Flight speed in world units per second; also the rate at which LifeDis grows.
    static constexpr int Speed = 5;

    /// The chance rule with the bullet's Critical.
    [[nodiscard]] bool IsCritical() const;
    /// The chance rule with the struck follower's dodge.
    [[nodiscard]] static bool IsMiss(const Followers::Follower& follower);
    /// The chance rule with the player's dodge (of the health level); no hit uses it.
    [[nodiscard]] static bool IsMissPlayer();

    /// Takes Attack, Range, IsPlayer and Critical of the shooter.
    void CopyStats(const Followers::Follower& attacker);
    /// Flies along `dir` at Speed, its local -x axis pointing along the flight.
    void Launch(glm::vec3 dir);
    /// Resolves a contact with `other`; true when it dealt damage (the bullet is then used up).
    /// `isMelee`: a melee shooter's bullet passes enemy flyers. A bullet on its way out (destroyed,
    /// as a used-up one is) deals nothing more.
    bool Hit(const Engine::Collider2D* other, bool isMelee);
    /// Adds a frame's flight to LifeDis and returns it.
    float Fly();

    float Attack = 0.0f;
    float Range = 0.0f;
    float Critical = 0.0f;
    bool IsPlayer = false;
    float LifeDis = 0.0f;
};

}  // namespace Components::Bullet
