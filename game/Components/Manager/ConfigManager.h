#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Configs/BasicConfig.h"
#include "game/Configs/FollowerConfigs.h"
#include "game/Configs/GameSettings.h"
#include "game/Configs/PlayerConfigs.h"
#include "game/Configs/StageConfigs.h"

namespace Components::Manager {

/// Holds the four configuration tables and the game's settings for the whole process; read-only at
/// run time.
class ConfigManager : public Engine::Behaviour {
public:
    std::shared_ptr<const Configs::FollowerConfigs> followerConfigs;
    std::shared_ptr<const Configs::StageConfigs> stageConfigs;
    std::shared_ptr<const Configs::PlayerConfigs> playerConfigs;
    std::shared_ptr<const Configs::BasicConfig> basicConfigs;
    /// The store and ad registrations and the legal pages' site.
    std::shared_ptr<const Configs::GameSettings> settings;
};

}  // namespace Components::Manager
