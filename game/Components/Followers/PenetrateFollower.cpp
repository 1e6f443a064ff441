/*
 * Attacks by having AimBullet make the piercing bullet and fill in the direction; without a bullet
 * the attack ends there.
 */
#include "game/Components/Followers/PenetrateFollower.h"

#include "game/Components/Bullet/PenetrateBullet.h"

namespace Components::Followers {

void PenetrateFollower::Attack(Engine::Transform* target) {
    glm::vec3 dir{0.0f};
    if (auto* shot = AimBullet<Bullet::PenetrateBullet>(target, true, dir)) shot->SetData(*this, dir, 1);
}

}  // namespace Components::Followers
