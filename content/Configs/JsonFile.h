#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace Content {

/// Reads the JSON files of the content (configuration tables, settings): the one place content
/// files are read from.
class JsonFile {
public:
    /// The parsed file. Throws ConfigError naming the file when it cannot be opened or parsed.
    static nlohmann::json Read(const std::filesystem::path& path);
};

}  // namespace Content
