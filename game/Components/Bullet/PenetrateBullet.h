#pragma once

#include "game/Components/Bullet/Bullet.h"

namespace Components::Bullet {

/// A straight shot that flies on through what it hits for `additionalRange` units past its first
/// hit, and at most Range + additionalRange units in all.
class PenetrateBullet : public Bullet {
public:
    /// A follower's shot along the unit direction `dir`.
    void SetData(const Followers::Follower& attacker, glm::vec3 dir, int additionalRange);

    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    int additionalRange = 0;
    bool isHit = false;
    float additionalDis = 0.0f;
    bool isMelee = false;
};

}  // namespace Components::Bullet
