#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The flags of the game executable.
struct LaunchOptions {
    bool headless = false;
    /// Quit after this many frames; unset: run until the window closes.
    std::optional<int> frames;
    /// The seed of the gameplay draws; unset: chosen from the system's entropy and printed.
    std::optional<std::uint32_t> seed;
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Write the last frame as a PNG to this file (needs `frames`); unset: no picture.
    std::optional<std::string> screenshotPath;

    /// Parses argv; on a bad flag returns nullopt and sets `error` to a line naming it.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Engine
