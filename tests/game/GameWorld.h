#pragma once

#include <functional>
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

    explicit GameWorld(bool loadMainScene = true,
                       std::unique_ptr<Engine::RenderBackend> backend = std::make_unique<Engine::NullBackend>()) {
        runtime.AddModule<Engine::EventSystem>();
        runtime.AddModule<Engine::PhysicsModule>();
        Engine::AudioModule::Install(runtime, true);
        runtime.AddModule<Engine::TweenModule>();
        runtime.AddModule<Engine::Renderer>(std::move(backend));
        Content::GameContent::Install(runtime);
        if (loadMainScene) Engine::SceneManager::LoadScene(0);
    }

    /// Runs frames until `seconds` of real time have passed.
    void Run(double seconds) { runtime.StepSeconds(seconds); }

    /// Runs frames until `done` holds, at most `maxSeconds` of real time; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double left = maxSeconds; !done(); left -= runtime.Options().fixedFrameSec) {
            if (left <= 0.0) return false;
            runtime.Step();
        }
        return true;
    }
};
