/*
 * Moves a piercing shot's life along two distances: the whole flight, and the part flown since its
 * first hit.
 */
#include "game/Components/Bullet/PenetrateBullet.h"

#include "engine/core/Time.h"
#include "game/Components/Followers/Follower.h"

namespace Components::Bullet {

void PenetrateBullet::SetData(const Followers::Follower& attacker, glm::vec3 dir, int extraRange) {
    CopyStats(attacker);
    isMelee = Range <= 2.0f;
    Launch(dir);
    additionalRange = extraRange;
}

void PenetrateBullet::Update() {
    if (Fly() > Range + static_cast<float>(additionalRange)) Destroy(gameObject());
    // isHit stays set, so later hits do not restart the count: with additionalRange 2, a first hit
    // at 1 unit ends the flight near 3.
    if (!isHit) return;
    additionalDis += Engine::Time::deltaTime() * Speed;
    if (additionalDis > static_cast<float>(additionalRange)) Destroy(gameObject());
}

void PenetrateBullet::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (Hit(other, isMelee)) isHit = true;
}

}  // namespace Components::Bullet
