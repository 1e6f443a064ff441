#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/platform/LaunchOptions.h"

namespace Engine {

/// Runs the game: creates the runtime (and a window unless headless), lets the caller register
/// scenes and modules, loads scene 0 and steps frames until quit or the frame limit.
class RunLoop {
public:
    using Setup = std::function<void(Runtime&)>;

    /// Returns the process exit code.
    static int Run(const LaunchOptions& options, const Setup& setup);
};

}  // namespace Engine
