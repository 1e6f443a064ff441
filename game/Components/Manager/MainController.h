#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"

namespace Engine {
class Canvas;
}

namespace Components::UI {
class Toast;
}

namespace Components::Manager {

class AudioManager;
class ConfigManager;
class GameManager;
class Player;

/// The root of the process: the first one survives every scene load and holds the services;
/// a root brought by a later load of the main scene destroys itself. Places the login page
/// whenever the main scene has loaded and opens the main menu.
class MainController : public Engine::Behaviour {
public:
    /// The name of each scene's canvas, which the root and the run manager find.
    struct Key {
        static constexpr const char* Canvas = "Canvas";
    };

    /// Template of the main menu (scene content).
    Engine::Ref<UI::Main::MainPage> mainPage;
    /// Template of the login page (scene content).
    Engine::Ref<UI::Main::LoginPage> loginPage;

    /// The live root; reads null until the first root's creation step, so a scene built without
    /// the root logs a MissingReferenceError where game code reaches for it.
    static Engine::Ref<MainController> Instance() { return *instance; }
    [[nodiscard]] Engine::Ref<Manager::GameManager> GameManager() const;
    [[nodiscard]] Engine::Ref<Manager::ConfigManager> ConfigManager() const;
    [[nodiscard]] Engine::Ref<UI::Toast> Toast() const;
    [[nodiscard]] Engine::Ref<Manager::Player> Player() const;
    [[nodiscard]] Engine::Ref<Manager::AudioManager> AudioManager() const;

    /// Set by the login page once it has started the store service, so it starts once per process.
    static inline Engine::PerRuntime<bool> taptapInit{false};

    void Awake() override;
    /// Resets the profile to its start values and opens a new main menu under the canvas.
    void GoToMain();

private:
    void Init();
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    Engine::Ref<Manager::GameManager> gameManager;
    Engine::Ref<Manager::ConfigManager> configManager;
    Engine::Ref<UI::Toast> toast;
    Engine::Ref<Manager::Player> player;
    Engine::Ref<Manager::AudioManager> audioManager;
    Engine::Ref<Engine::Canvas> canvas;

    static inline Engine::PerRuntime<Engine::Ref<MainController>> instance{};
    static inline Engine::PerRuntime<bool> isInit{false};
};

}  // namespace Components::Manager
