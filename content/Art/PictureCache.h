#pragma once

#include <cstdint>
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

    /// The picture stored under this name for this executable, if any.
    [[nodiscard]] static std::optional<Picture> Load(const std::string& name);
    /// Stores a picture for later processes; failures are silent (the cache is only a shortcut).
    static void Store(const std::string& name, const Picture& picture);
};

}  // namespace Content::Art
