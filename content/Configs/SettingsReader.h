#pragma once

#include <filesystem>

#include "game/Configs/GameSettings.h"

namespace Content {

/// Reads and checks the settings file: each value must have its registration's form, or the game
/// stops with the file and the field. The client token's value never appears in a message.
class SettingsReader {
public:
    static Configs::GameSettings Read(const std::filesystem::path& path);
};

}  // namespace Content
