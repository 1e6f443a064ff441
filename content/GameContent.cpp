#include "content/GameContent.h"

#include <future>

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Scenes/BattleScene.h"
#include "content/Scenes/MainScene.h"
#include "content/Scenes/RoadScene.h"
#include "content/Scenes/RunStarter.h"
#include "content/Sound/AudioLibrary.h"
#include "content/Templates/BattleTemplates.h"
#include "content/Templates/Templates.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "game/Configs/Constant.h"

namespace Content {

void GameContent::Install(Engine::Runtime& runtime) {
    // Nothing of the game moves more than a small part of its size in a physics step (followers
    // walk at most 0.05 units against boxes of 0.6, shots are triggers), so continuous collision
    // would buy nothing; in a battle's crowd it cost more than all the rest of the step.
    if (auto* physics = runtime.GetModule<Engine::PhysicsModule>()) physics->SetContinuousCollision(false);
    const Engine::AudioModule* audio = runtime.GetModule<Engine::AudioModule>();
    const int sampleRate = audio ? audio->sampleRate() : Engine::NullAudioBackend::kSampleRate;
    // With sound, every tune and effect is composed while the art paints, and both are done before
    // the first frame: no scene start waits for either. (A broken table still waits for the sound:
    // the future of an async task waits for it when it goes.)
    std::future<void> composing;
    if (audio && audio->audible())
        composing =
            std::async(std::launch::async, [sampleRate] { Sound::AudioLibrary::ComposeAll(sampleRate); });
    Art::SpriteLibrary::PaintAll();
    SkeletonFiles::LoadAll(Engine::FileSource::Shipped("skeletons"));
    const BattleTemplates battle = BattleTemplates::Build();
    const ConfigTables tables =
        ConfigLoader::Load(ConfigLoader::DefaultFolder(), &Art::SpriteLibrary::Get,
                           [&battle](const std::string& prefab) { return battle.Follower(prefab); });
    const Templates templates = Templates::Build();
    Engine::SceneManager::AddScene(Configs::Constant::MainSceneId, "Main", [templates, tables, sampleRate] {
        MainScene::Build(templates, tables, sampleRate);
        RunStarter::PlaceIfRequested();
    });
    const RoadTemplates roadTemplates = RoadTemplates::Build();
    Engine::SceneManager::AddScene(Configs::Constant::RoadSceneId, "Road",
                                   [roadTemplates] { RoadScene::Build(roadTemplates); });
    Engine::SceneManager::AddScene(Configs::Constant::FightSceneId, "Battle",
                                   [battle] { BattleScene::Build(battle); });
    if (composing.valid()) composing.get();
}

}  // namespace Content
