#pragma once

#include <string>

#include "engine/files/FileSource.h"
#include "game/Configs/GameSettings.h"

namespace Content {

/// Reads and checks the settings file: each value must have its registration's form, or the game
/// stops with the file and the field. The client token's value never appears in a message.
class SettingsReader {
public:
    /// The settings file `name` of `files`.
    static Configs::GameSettings Read(const Engine::FileSource& files, const std::string& name);
};

}  // namespace Content
