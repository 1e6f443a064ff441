#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Small values kept on the device by key (integers, floats, strings), in one JSON file in the
/// user's data folder. Every change is written at once and atomically (a temporary file in the same
/// folder, flushed, then renamed over the old one), so a crash leaves the old file or the new one.
/// A damaged file is logged once, renamed aside (`prefs.json.damaged`) and read as empty; a file
/// that cannot be read is logged once and left alone, and the values then last only for this run.
/// Opening the folder removes the temporary files a killed write left there, of this file and of
/// every other file the game writes there.
/// Main thread only.
class PlayerPrefs {
public:
    /// The integer under `key`, or `fallback` when the key is missing or holds another kind of value.
    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// The float under `key` (integers read as floats), or `fallback`.
    [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// NaN and infinities are refused with an error line (JSON cannot hold them).
    static void SetFloat(std::string_view key, float value);
    /// The string under `key`, or `fallback`.
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Writes changes that could not be written before (each change is written as it is made).
    static void Save();

    /// The folder the file lives in: SDL's per-user folder for the game unless SetFolder chose another.
    [[nodiscard]] static std::filesystem::path folder();
    /// Uses another folder (tests, a portable install), or the user's data folder again when empty;
    /// the values are read from it anew.
    static void SetFolder(std::filesystem::path path);
    /// The preferences file's name inside the folder.
    static constexpr const char* kFileName = "prefs.json";
    /// The largest preferences file read (a few small values are a few hundred bytes).
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
};

}  // namespace Engine
