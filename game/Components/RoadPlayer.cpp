/*
 * Looks the rigid body up once, for RoadManager::Update to use.
 */
#include "game/Components/RoadPlayer.h"

namespace Components {

void RoadPlayer::Awake() { rigidbody = GetComponent<Engine::Rigidbody2D>(); }

}  // namespace Components
