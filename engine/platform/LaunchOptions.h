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
    /// The seed of the gameplay draws; unset: chosen from the system's entropy and printed.
    std::optional<std::uint32_t> seed;
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Write the last frame as a PNG to this file (needs `frames`); unset: no picture.
    std::optional<std::string> screenshotPath;
    /// Write a line per frame with its main-thread CPU and wall time to this file; unset: none.
    std::optional<std::string> frameTimesPath;
};

}  // namespace Engine
