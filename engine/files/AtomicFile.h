#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

/// Writes the files of the user's data folder (preferences, the kept account) so that no crash and
/// no planted link can lose or redirect them.
class AtomicFile {
public:
    /// Writes `bytes` as the whole content of `path` (its folder is made when missing): a new
    /// temporary file of a unique name in the same folder (created afresh, never through a link),
    /// flushed, renamed over `path`, then the folder flushed so the rename itself survives a power
    /// cut. On failure `path` is left as it was and the error is returned.
    static std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
    /// Renames a damaged `path` aside, to `<name>.damaged` or the first free `<name>.damaged-N`,
    /// so what replaces it cannot lose it. Returns the new path, or empty with `error` set.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& error);
    /// Removes the temporary files Write leaves in `folder` when the process ends between making
    /// one and renaming it (`<name>.tmp-XXXXXX`, a whole copy of what it was writing). Run by the
    /// owner of the folder's files when it opens them, before any Write of its own.
    static void RemoveLeftovers(const std::filesystem::path& folder);
};

}  // namespace Engine
