#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// How the run loop runs the game (the desktop executable sets them from its flags).
struct LaunchOptions {
    bool headless = false;
    /// Quit after this many frames; unset: run until the window closes.
    std::optional<int> frames;
    std::uint32_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Write the last frame as a PNG to this file (needs `frames`); unset: no picture.
    std::optional<std::string> screenshotPath;
};

}  // namespace Engine
