/*
 * A shot that ends at its first damaging hit, or once it has flown half a unit past its Range.
 */
#include "game/Components/Bullet/SingleBullet.h"

#include "game/Components/Followers/Follower.h"

namespace Components::Bullet {

void SingleBullet::SetData(const Followers::Follower& attacker, glm::vec3 dir) {
    CopyStats(attacker);
    isMelee = Range <= 2.0f;
    Launch(dir);
}

void SingleBullet::SetData(const BulletData& data, glm::vec3 dir) {
    Attack = data.Attack;
    Range = data.Range;
    IsPlayer = data.IsPlayer;
    Launch(dir);
}

void SingleBullet::Update() {
    // With Range 3 it goes after 3.5 units, about 0.7 seconds at Speed 5.
    if (Fly() > Range + 0.5f) Destroy(gameObject());
}

void SingleBullet::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (Hit(other, isMelee)) Destroy(gameObject());
}

}  // namespace Components::Bullet
