#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/files/FileSource.h"
#include "game/Configs/BasicConfig.h"
#include "game/Configs/FollowerConfigs.h"
#include "game/Configs/GameSettings.h"
#include "game/Configs/PlayerConfigs.h"
#include "game/Configs/StageConfigs.h"

namespace Content {

/// The four configuration tables and the settings as loaded from content.
struct ConfigTables {
    std::shared_ptr<Configs::FollowerConfigs> followerConfigs;
    std::shared_ptr<Configs::StageConfigs> stageConfigs;
    std::shared_ptr<Configs::PlayerConfigs> playerConfigs;
    std::shared_ptr<Configs::BasicConfig> basicConfigs;
    std::shared_ptr<Configs::GameSettings> settings;
};

/// Loads and checks the tables FollowerConfigs.json, StageConfigs.json, PlayerConfigs.json and
/// BasicConfig.json of a folder, and its settings file Settings.json: every value in the range the game
/// relies on, no repeated keys, and the rows the game reaches without asking present. Throws ConfigError with
/// one line naming the file, the row and the field.
class ConfigLoader {
public:
    /// Turns a follower row's "icon" name into its sprite (nullptr when the name is unknown).
    using IconLookup = std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)>;

    /// Turns a follower row's "prefab" name into its follower template (nullptr when unknown).
    using PrefabLookup = std::function<Engine::GameObject*(const std::string&)>;

    /// The largest table file read (the shipped ones are under 10 KB).
    static constexpr std::size_t kMaxTableBytes = 1024 * 1024;

    /// Without a lookup the icons or templates are left unset.
    static ConfigTables Load(const Engine::FileSource& files, const IconLookup& icons,
                             const PrefabLookup& prefabs = {});
    /// The folder of the tables shipped with the game (LUMEKO_CONFIG_DIR overrides it).
    static Engine::FileSource DefaultFolder();
};

}  // namespace Content
