#pragma once

#include <string>
#include <vector>

#include "engine/platform/LaunchOptions.h"

namespace App {

/// The flags of the desktop executable: the engine's launch options and the game's own requests.
/// A phone build starts without flags, so they stay here and not in the game library.
class CommandLine {
public:
    /// Run the game, print the help, or refuse the flags (print the error line and the usage).
    enum class Outcome { Run, Help, Refused };
    /// What the flags ask for.
    struct Parsed {
        Outcome outcome = Outcome::Run;
        /// How the run loop runs the game.
        Engine::LaunchOptions options;
        /// --start-run: start a run of the first stage from the main scene.
        bool startRun = false;
        /// --autoplay: a simple player plays the run and a line reports how it went.
        bool autoplay = false;
        /// For Refused: one line naming the flag and what it needs.
        std::string error;
    };

    /// Reads argv (without the program name).
    [[nodiscard]] static Parsed Parse(const std::vector<std::string>& args);
    /// One line listing every flag.
    [[nodiscard]] static std::string Usage();
    /// Usage() followed by a line per flag saying what it does, then one per environment variable
    /// the game reads (for --help).
    [[nodiscard]] static std::string Help();

    /// Largest logical screen side: larger ones would not fit a texture on most devices.
    static constexpr int kMaxScreenSide = 8192;
    /// Most frames a run may be asked to last: a little over 19 days at 60 frames a second.
    static constexpr int kMaxFrames = 100'000'000;
};

}  // namespace App
