#pragma once

#include "engine/core/Behaviour.h"

namespace Content {

/// Starts a run straight from the main scene, without the menus (the --start-run flag, for headless
/// runs and screenshots): on its first frame it sets the profile's start values and starts the game.
class RunStarter : public Engine::Behaviour {
public:
    /// Asks for one run to start once the main scene has loaded.
    static void Request() noexcept { requested = true; }
    /// Puts a starter into the scene being built if a run was asked for; one start per request, so
    /// the main scene after the run stays in the menus.
    static void PlaceIfRequested();

    void Start() override;

private:
    static inline bool requested = false;
};

}  // namespace Content
