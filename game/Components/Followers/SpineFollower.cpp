/*
 * Gives the strike made by AimBullet the target itself as well as the direction; without a strike,
 * nothing follows.
 */
#include "game/Components/Followers/SpineFollower.h"

#include "game/Components/Bullet/SpineBullet.h"

namespace Components::Followers {

void SpineFollower::Attack(Engine::Transform* target) {
    glm::vec3 dir{0.0f};
    if (auto* strike = AimBullet<Bullet::SpineBullet>(target, false, dir))
        strike->SetData(*this, target, dir);
}

}  // namespace Components::Followers
