#include "content/Scenes/MainScene.h"

#include "content/Behaviours/ShowRewardOnClick.h"
#include "content/Behaviours/SpanTheView.h"
#include "content/Builders/UiFactory.h"
#include "content/Builders/WorldFactory.h"
#include "content/Scenes/SceneCamera.h"
#include "content/Sound/AudioLibrary.h"
#include "content/Templates/MainPageTemplate.h"
#include "content/Templates/RoadTemplates.h"
#include "engine/audio/AudioSource.h"
#include "game/Components/Manager/AdManager.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"

namespace Content {
namespace {

using namespace Components::Manager;

/// The road's height, so that its upper lane runs under the menu's vehicle.
constexpr float kRoadY = MainPageTemplate::kCarY / 100.0f - 4.0f;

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

void AddAudioManager(Engine::Transform* root, int sampleRate) {
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager", root);
    auto* rc = object->AddComponent<Orvane::Tool::ReferenceCollector>();
    auto* music =
        Engine::GameObject::Create("Music", object->transform())->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    music->SetVolume(Sound::AudioLibrary::MusicVolume);
    auto* sound =
        Engine::GameObject::Create("Sound", object->transform())->AddComponent<Engine::AudioSource>();
    sound->SetVolume(Sound::AudioLibrary::EffectVolume);
    rc->Add(AudioManager::Key::Music, music->gameObject());
    rc->Add(AudioManager::Key::Sound, sound->gameObject());
    auto* audio = object->AddComponent<AudioManager>();
    for (MusicType type : Sound::AudioLibrary::Tunes)
        audio->musicDatas.push_back({type, Sound::AudioLibrary::Music(type, sampleRate)});
    for (SoundType type : Sound::AudioLibrary::Effects)
        audio->soundDatas.push_back({type, Sound::AudioLibrary::Effect(type, sampleRate)});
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

/// The world behind the menus: the camera carries the moon and the far mountains, and a stretch
/// of road runs under the menu's vehicle, long enough for its drive off. The menu's vehicle lies on
/// the page, so the whole backdrop is drawn at the page's scale (`scale` screen pixels per
/// reference pixel) about the screen's centre, the mountains grown further to span the view.
void BuildBackdrop(float scale) {
    Engine::GameObject* camera = SceneCamera::Create({0.0f, 0.0f, -10.0f});
    Engine::GameObject* far = Engine::GameObject::Create("FarBackdrop", camera->transform());
    far->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    far->transform()->SetLocalScale(glm::vec3(scale));
    WorldFactory::Picture(far->transform(), "Moon", "Moon", {-3.3f, 7.1f, 0.0f}, -100);
    SpanTheView::Add(WorldFactory::Picture(far->transform(), "Mountains", "Mountains",
                                           {0.0f, kRoadY + 5.3f, 0.0f}, -90, 2.0f));

    Engine::GameObject* road = Engine::GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, kRoadY * scale, 0.0f});
    road->transform()->SetLocalScale(glm::vec3(scale));
    RoadTemplates::LayTiles(road->transform(), -4.0f * RoadTemplates::kTileLength, 14);
    for (float x = -20.0f; x < 60.0f; x += 12.0f)
        WorldFactory::Picture(road->transform(), "Lantern", "RoadLantern", {x, 5.05f, 0.0f}, -40);
}

}  // namespace

void MainScene::Build(const Templates& templates, const ConfigTables& tables, int sampleRate) {
    Engine::GameObject* root = Engine::GameObject::Create("MainController");
    auto* controller = root->AddComponent<MainController>();
    controller->loginPage = templates.loginPage->GetComponent<Components::UI::Main::LoginPage>();
    controller->mainPage = templates.mainPage->GetComponent<Components::UI::Main::MainPage>();
    AddConfigManager(root->transform(), tables);
    AddToast(root->transform(), templates);
    Engine::GameObject::Create("Player", root->transform())->AddComponent<Player>();
    AddAudioManager(root->transform(), sampleRate);
    AddGameManager(root->transform(), templates);

    Engine::GameObject::Create(ShowRewardOnClick::AdManagerName)->AddComponent<AdManager>();
    // The canvas follows the camera, so the menu's vehicle has a place in the world to drive off from.
    Engine::Canvas* canvas = UiFactory::CreateCanvas(MainController::Key::Canvas, Engine::CanvasMode::Camera);
    BuildBackdrop(Engine::Canvas::FitScale(canvas->referenceResolution));
}

}  // namespace Content
