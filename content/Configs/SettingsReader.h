#pragma once

#include <cstddef>
#include <string>

#include "engine/files/FileSource.h"
#include "game/Configs/GameSettings.h"

namespace Content {

/// Reads and checks the settings file: each value must have its registration's form, or the game
/// stops with the file and the field. The client token's value never appears in a message.
class SettingsReader {
public:
    /// The largest settings file read (the shipped one is a few hundred bytes).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    /// The settings file `name` of `files`.
    static Configs::GameSettings Read(const Engine::FileSource& files, const std::string& name);
};

}  // namespace Content
