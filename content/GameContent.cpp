#include "content/GameContent.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Scenes/BattleScene.h"
#include "content/Scenes/MainScene.h"
#include "content/Scenes/RoadScene.h"
#include "content/Scenes/RunStarter.h"
#include "content/Templates/BattleTemplates.h"
#include "content/Templates/Templates.h"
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
    Art::SpriteLibrary::PaintAll();
    const BattleTemplates battle = BattleTemplates::Build();
    const ConfigTables tables =
        ConfigLoader::Load(ConfigLoader::DefaultFolder(), &Art::SpriteLibrary::Get,
                           [&battle](const std::string& prefab) { return battle.Follower(prefab); });
    const Templates templates = Templates::Build();
    Engine::SceneManager::AddScene(Configs::Constant::MainSceneId, "Main", [templates, tables] {
        MainScene::Build(templates, tables);
        RunStarter::PlaceIfRequested();
    });
    const RoadTemplates roadTemplates = RoadTemplates::Build();
    Engine::SceneManager::AddScene(Configs::Constant::RoadSceneId, "Road",
                                   [roadTemplates] { RoadScene::Build(roadTemplates); });
    Engine::SceneManager::AddScene(Configs::Constant::FightSceneId, "Battle",
                                   [battle] { BattleScene::Build(battle); });
}

}  // namespace Content
