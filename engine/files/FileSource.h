#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Where the game reads its files at run time: a folder, or files held in memory. Every read goes
/// through SDL_RWops, so on Android a relative folder reads from the package's assets.
class FileSource {
public:
    /// Read: `bytes` holds the file. Missing: there is no such file. Unreadable: there is one, but
    /// it cannot be read (a folder, no permission, a failing disk).
    enum class Status { Read, Missing, Unreadable };
    /// What a read found.
    struct Result {
        Status status = Status::Missing;
        /// The whole file when read, else empty.
        std::string bytes;
        /// One line naming the file and what went wrong (empty when read).
        std::string error;
    };

    /// Files under `folder` (empty: names are paths as given).
    [[nodiscard]] static FileSource Folder(std::filesystem::path folder);
    /// A folder of the files shipped with the game: on Android in the package's assets, elsewhere
    /// in the source tree's content folder.
    [[nodiscard]] static FileSource Shipped(std::string_view folder);
    /// Files held in memory by name (tests, fuzzing).
    [[nodiscard]] static FileSource Memory(std::map<std::string, std::string, std::less<>> files);

    /// The whole file; a folder where a file should be, or a failed read, is Unreadable.
    [[nodiscard]] Result Read(std::string_view name) const;
    /// How error lines name the file.
    [[nodiscard]] std::string PathOf(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::shared_ptr<const std::map<std::string, std::string, std::less<>>> memory;
};

}  // namespace Engine
