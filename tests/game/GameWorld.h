#pragma once

#include <memory>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"

/// A headless game for tests: the engine modules with silent backends, the game content, and the
/// main scene loaded.
struct GameWorld {
    Engine::Runtime runtime;

    explicit GameWorld(bool loadMainScene = true) {
        runtime.AddModule<Engine::EventSystem>();
        runtime.AddModule<Engine::PhysicsModule>();
        Engine::AudioModule::Install(runtime, true);
        runtime.AddModule<Engine::TweenModule>();
        runtime.AddModule<Engine::Renderer>(std::make_unique<Engine::NullBackend>());
        Content::GameContent::Install(runtime);
        if (loadMainScene) Engine::SceneManager::LoadScene(0);
    }

    /// Runs frames until `seconds` of real time have passed.
    void Run(double seconds) { runtime.StepSeconds(seconds); }
};
