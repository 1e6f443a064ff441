#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Content::Art {

/// Painted pictures kept on disk between processes of the same executable, in the folder named by
/// LUMEKO_PICTURE_CACHE (unset: no cache, every process paints). The test suite starts hundreds of
/// processes that would each paint the same pictures. Entries live under a folder keyed by the
/// executable's path, size and modification time, so a rebuild never reads an older build's
/// pictures; a missing or damaged entry is painted again.
class PictureCache {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgba;
    };

    /// The largest entry read: a 4096 x 4096 picture (the largest painted one is far smaller).
    static constexpr std::size_t kMaxFileBytes = 2 * sizeof(int) + 4096 * 4096 * sizeof(std::uint32_t);

    /// This executable's folder in the cache, made on first use; empty when there is no cache.
    [[nodiscard]] static const std::filesystem::path& folder();
    /// The picture stored under this name for this executable, if any. An entry that is there but
    /// cannot be read (no regular file, too large) is named in one error line and painted again.
    [[nodiscard]] static std::optional<Picture> Load(const std::string& name);
    /// Stores a picture for later processes, through the engine's atomic file writes, so a process
    /// reading at the same time sees all or nothing; failures are silent (the cache is only a
    /// shortcut).
    static void Store(const std::string& name, const Picture& picture);
};

}  // namespace Content::Art
