#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace Engine {

/// Replaces a small file so that a crash leaves either the old content or the new one: the text
/// goes to a temporary file in the same folder, is flushed to the disk, then renamed over the file.
class AtomicFile {
public:
    /// Writes `text` as the whole content of `path` (its folder is made when missing). On failure
    /// the old file is left as it was, the temporary file is removed and the error is returned.
    static std::error_code Write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace Engine
