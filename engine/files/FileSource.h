#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Where the game reads its files at run time: a folder, or files held in memory. Only regular
/// files are read, and only up to a size the reader gives for its kind of file, so a FIFO, a
/// device or a huge file named like a game file can neither hang the game nor use up its memory.
/// On Android a relative folder reads from the package's assets (through SDL_RWops).
class FileSource {
public:
    /// Read: `bytes` holds the file. Missing: there is no such file. Unreadable: there is one, but
    /// it cannot be read (a folder, a FIFO or device, larger than allowed, no permission, a failing
    /// disk).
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

    /// The whole file when it is a regular file of at most `maxBytes` bytes. The open never waits
    /// (a FIFO without a writer would block it forever), and the read stops once a file holds more
    /// than `maxBytes`, even one that grows while it is read.
    [[nodiscard]] Result Read(std::string_view name, std::size_t maxBytes) const;
    /// How error lines name the file.
    [[nodiscard]] std::string PathOf(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::shared_ptr<const std::map<std::string, std::string, std::less<>>> memory;
};

}  // namespace Engine
