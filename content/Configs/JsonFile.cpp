#include "content/Configs/JsonFile.h"

#include <fstream>

#include "content/Configs/ConfigError.h"

namespace Content {

nlohmann::json JsonFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw ConfigError(path.string() + ": cannot open the file");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw ConfigError(path.string() + ": not valid JSON (" + error.what() + ")");
    }
}

}  // namespace Content
