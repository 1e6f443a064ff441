/*
 * Establishes the process root: the first instance to awake registers itself, is kept across scene
 * loads and gathers its services from its children. Whenever the main scene loads, it takes that
 * scene's canvas and puts a login page on it, and GoToMain later opens the menu on the same
 * canvas. The getters read null until Init has run, and GoToMain needs both the player service and
 * a canvas found earlier.
 */
#include "game/Components/Manager/MainController.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"

namespace Components::Manager {

Engine::Ref<GameManager> MainController::GameManager() const { return gameManager; }
Engine::Ref<ConfigManager> MainController::ConfigManager() const { return configManager; }
Engine::Ref<UI::Toast> MainController::Toast() const { return toast; }
Engine::Ref<Player> MainController::Player() const { return player; }
Engine::Ref<AudioManager> MainController::AudioManager() const { return audioManager; }

void MainController::Awake() {
    if (Instance()) {
        // A later load of the main scene brought this root: the first one stays.
        Destroy(gameObject());
    } else {
        instance = Engine::Ref<MainController>(this);
        Engine::SceneManager::DontDestroyOnLoad(gameObject());
    }
    // Destroy does not leave the method, so a duplicate root gets here too; isInit is shared by
    // all roots and makes Init return before it subscribes a second time.
    Init();
}

void MainController::Init() {
    if (*isInit) return;
    isInit = true;
    configManager = GetComponentInChildren<Manager::ConfigManager>();
    toast = GetComponentInChildren<UI::Toast>();
    player = GetComponentInChildren<Manager::Player>();
    audioManager = GetComponentInChildren<Manager::AudioManager>();
    gameManager = GetComponentInChildren<Manager::GameManager>();
    Engine::Application::SetTargetFrameRate(60);
    Engine::SceneManager::sceneLoaded.Subscribe(
        this, [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void MainController::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode /*mode*/) {
    if (scene.buildIndex != Configs::Constant::MainSceneId) return;
    Engine::GameObject* found = Engine::GameObject::Find(Key::Canvas);
    Engine::Canvas* sceneCanvas = found ? found->GetComponent<Engine::Canvas>() : nullptr;
    if (!sceneCanvas) return;
    canvas = sceneCanvas;
    Instantiate(loginPage.get(), canvas->transform());
}

void MainController::GoToMain() {
    // Reset first, so a menu that reads the profile while being created finds the start values and
    // filled lists.
    player->UpdatePlayerInfo();
    Instantiate(mainPage.get(), canvas->transform());
}

}  // namespace Components::Manager
