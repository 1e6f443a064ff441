/*
 * Starts the fight when a collider tagged "Player" enters, and does nothing while no RoadManager
 * instance exists.
 */
#include "game/Components/Check.h"

#include "engine/physics/Collider2D.h"
#include "game/Components/Manager/RoadManager.h"

namespace Components {

void Check::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (Manager::RoadManager* manager = Manager::RoadManager::Instance()) manager->GoToFight();
}

}  // namespace Components
