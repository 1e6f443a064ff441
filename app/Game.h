#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/platform/LaunchOptions.h"

namespace App {

/// The whole game behind one call, shared by the desktop executable and the phone's libmain.so.
class Game {
public:
    /// Registers the content, loads the main scene and runs frames; returns the exit code (1 when
    /// the content cannot start, such as a broken configuration table).
    /// `startRun`: start a run of the first stage from the main scene, skipping the menus.
    /// `addModules`: the caller's own modules (a desktop tool such as the autoplayer), after the content.
    static int Run(const Engine::LaunchOptions& options, bool startRun,
                   const std::function<void(Engine::Runtime&)>& addModules = {});
};

}  // namespace App
