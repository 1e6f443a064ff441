#include "content/GameContent.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Scenes/BattleScene.h"
#include "content/Scenes/MainScene.h"
#include "content/Scenes/RoadScene.h"
#include "content/Scenes/RunStarter.h"
#include "content/Templates/BattleTemplates.h"
#include "content/Templates/Templates.h"
#include "engine/core/SceneManager.h"
#include "game/Configs/Constant.h"

namespace Content {

void GameContent::Install(Engine::Runtime& /*runtime*/) {
    Art::SpriteLibrary::PaintAll();
    SkeletonFiles::LoadAll(Engine::FileSource::Shipped("skeletons"));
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
