/*
 * Creates a uniquely named temporary folder, points PlayerPrefs at it, and undoes both on
 * destruction.
 */
#include "tests/support/ScratchDataFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace Engine {

ScratchDataFolder::ScratchDataFolder() {
    static std::atomic<int> made{0};
    // The process id separates test programs running at once, the counter the folders within one.
    folder = std::filesystem::temp_directory_path() /
             ("lumeko-data-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    // An earlier process with the same id may have left this folder behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Reopen();
}

ScratchDataFolder::~ScratchDataFolder() {
    PlayerPrefs::SetFolder({});
    // With an error code the removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ScratchDataFolder::Reopen() const { PlayerPrefs::SetFolder(folder); }

}  // namespace Engine
