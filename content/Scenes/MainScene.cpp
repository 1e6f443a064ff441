#include "content/Scenes/MainScene.h"

#include "content/Builders/UiFactory.h"
#include "content/Scenes/SceneCamera.h"
#include "content/Sound/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"

namespace Content {
namespace {

using namespace Components::Manager;

void AddConfigManager(Engine::Transform* root, const ConfigTables& tables) {
    auto* configs = Engine::GameObject::Create("ConfigManager", root)->AddComponent<ConfigManager>();
    configs->followerConfigs = tables.followerConfigs;
    configs->stageConfigs = tables.stageConfigs;
    configs->playerConfigs = tables.playerConfigs;
    configs->basicConfigs = tables.basicConfigs;
    configs->settings = tables.settings;
}

void AddToast(Engine::Transform* root, const Templates& templates) {
    // The toast layer is a canvas of its own above every scene's UI, so toasts outlive scenes.
    Engine::Canvas* layer = UiFactory::CreateCanvas("Toast", Engine::CanvasMode::Overlay, 100, root);
    layer->gameObject()->AddComponent<Components::UI::Toast>()->toast = templates.toast;
}

void AddAudioManager(Engine::Transform* root) {
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager", root);
    auto* rc = object->AddComponent<Orvane::Tool::ReferenceCollector>();
    auto* music =
        Engine::GameObject::Create("Music", object->transform())->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    music->SetVolume(0.55f);
    auto* sound =
        Engine::GameObject::Create("Sound", object->transform())->AddComponent<Engine::AudioSource>();
    sound->SetVolume(0.9f);
    rc->Add(AudioManager::Key::Music, music->gameObject());
    rc->Add(AudioManager::Key::Sound, sound->gameObject());
    auto* audio = object->AddComponent<AudioManager>();
    for (MusicType type : {MusicType::Main, MusicType::Road1, MusicType::Road2, MusicType::Fight})
        audio->musicDatas.push_back({type, Sound::AudioLibrary::Music(type)});
    for (SoundType type : {SoundType::StartRoad, SoundType::GetCoin, SoundType::GetSpirit, SoundType::Hit,
                           SoundType::EnemyCallFollower, SoundType::EnemyTownDestroy})
        audio->soundDatas.push_back({type, Sound::AudioLibrary::Effect(type)});
}

void AddGameManager(Engine::Transform* root, const Templates& templates) {
    Engine::GameObject* object = Engine::GameObject::Create("GameManager", root);
    auto* rc = object->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(GameManager::Key::SpiritGacha, templates.spiritGacha.get());
    rc->Add(GameManager::Key::SlotMachines, templates.slotMachines.get());
    rc->Add(GameManager::Key::DropUI, templates.dropUI.get());
    rc->Add(GameManager::Key::CriticalUI, templates.criticalUI.get());
    rc->Add(GameManager::Key::MissUI, templates.missUI.get());
    object->AddComponent<GameManager>();
}

}  // namespace

void MainScene::Build(const Templates& templates, const ConfigTables& tables) {
    Engine::GameObject* root = Engine::GameObject::Create("MainController");
    auto* controller = root->AddComponent<MainController>();
    controller->loginPage = templates.loginPage->GetComponent<Components::UI::Main::LoginPage>();
    controller->mainPage = templates.mainPage->GetComponent<Components::UI::Main::MainPage>();
    AddConfigManager(root->transform(), tables);
    AddToast(root->transform(), templates);
    Engine::GameObject::Create("Player", root->transform())->AddComponent<Player>();
    AddAudioManager(root->transform());
    AddGameManager(root->transform(), templates);

    SceneCamera::Create({0.0f, 0.0f, -10.0f});

    Engine::Canvas* canvas = UiFactory::CreateCanvas(Components::Manager::MainController::Key::Canvas,
                                                     Engine::CanvasMode::Overlay);
    UiFactory::Picture(canvas->transform(), "Background", "NightSky", Place::Fill());
}

}  // namespace Content
