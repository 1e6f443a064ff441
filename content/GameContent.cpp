#include "content/GameContent.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Scenes/MainScene.h"
#include "content/Templates/Templates.h"
#include "engine/core/SceneManager.h"
#include "game/Configs/Constant.h"

namespace Content {

void GameContent::Install(Engine::Runtime& /*runtime*/) {
    const ConfigTables tables = ConfigLoader::Load(ConfigLoader::DefaultFolder(), &Art::SpriteLibrary::Get);
    const Templates templates = Templates::Build();
    Engine::SceneManager::AddScene(Configs::Constant::MainSceneId, "Main",
                                   [templates, tables] { MainScene::Build(templates, tables); });
}

}  // namespace Content
