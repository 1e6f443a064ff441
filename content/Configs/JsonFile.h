#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/FileSource.h"

namespace Content {

/// Reads the JSON files of the content (configuration tables, settings): the one place content
/// files are read from, through the engine's file layer. Throws a ConfigError naming the file for
/// anything that keeps it from being read: missing, a folder, not JSON (told by line, column and
/// kind, never by the file's text, which may hold a secret), nested deeper than the tables go, a
/// number the parser refuses, or a key given twice in one object (which JSON would silently let
/// the last one win).
class JsonFile {
public:
    /// The document of `name`, a file of at most `maxBytes` bytes.
    [[nodiscard]] static nlohmann::json Read(const Engine::FileSource& files, const std::string& name,
                                             std::size_t maxBytes);
    /// How error lines name the content file `name`: its path, escaped so that the line stays one.
    [[nodiscard]] static std::string Name(const Engine::FileSource& files, const std::string& name);
};

}  // namespace Content
