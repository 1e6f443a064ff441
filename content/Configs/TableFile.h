#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/FileSource.h"

namespace Content {

/// Reads one JSON file of the configuration folder (the tables, the settings). Throws a ConfigError
/// naming the file for anything that keeps it from being read: missing, a folder, not JSON, a
/// number the parser refuses, or a key given twice in one object (which JSON would silently let
/// the last one win).
class TableFile {
public:
    [[nodiscard]] static nlohmann::json Read(const Engine::FileSource& files, const std::string& name);
};

}  // namespace Content
