#pragma once

#include <filesystem>

namespace Engine {

/// While alive, the game's data folder (preferences, the store's kept account) is a fresh empty
/// folder of its own, so tests never read or write the user's real one. Removed at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return folder; }
    /// Reads the folder anew, as the next launch of the game on this device would.
    void Reopen() const;

private:
    std::filesystem::path folder;
};

}  // namespace Engine
