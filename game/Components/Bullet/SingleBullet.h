#pragma once

#include "game/Components/Bullet/Bullet.h"
#include "game/Components/Bullet/BulletData.h"

namespace Components::Bullet {

/// A straight shot, used up by its first hit; it ends after Range + 0.5 units of flight.
class SingleBullet : public Bullet {
public:
    /// A follower's shot along the unit direction `dir`.
    void SetData(const Followers::Follower& attacker, glm::vec3 dir);
    /// A turret shot along `dir`: no critical chance of its own, never melee.
    void SetData(const BulletData& data, glm::vec3 dir);

    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    bool isMelee = false;
};

}  // namespace Components::Bullet
