/*
 * Looks the kind's row up by ID through the root's config service on each call and keeps no copy.
 */
#include "game/Components/Manager/FollowerData.h"

#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"

namespace Components::Manager {

const Configs::FollowerConfig* FollowerData::Config() const {
    return MainController::Instance()->ConfigManager()->followerConfigs->Get(ID);
}

}  // namespace Components::Manager
