/*
 * Turns each attack into the base class's straight shot.
 */
#include "game/Components/Followers/SingleFollower.h"

namespace Components::Followers {

void SingleFollower::Attack(Engine::Transform* target) { ShootStraight(target); }

}  // namespace Components::Followers
