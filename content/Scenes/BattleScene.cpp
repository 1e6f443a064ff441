#include "content/Scenes/BattleScene.h"

#include "content/Builders/HudBuilder.h"
#include "content/Builders/UiFactory.h"
#include "content/Builders/WorldFactory.h"
#include "content/Scenes/SceneCamera.h"
#include "game/Components/Manager/MainController.h"

namespace Content {

void BattleScene::Build() {
    SceneCamera::Create({0.0f, 0.0f, -10.0f});
    // Drawn larger than the view, so taller screens and camera moves still see ground everywhere.
    Engine::GameObject* field = Engine::GameObject::Create("Field");
    WorldFactory::Picture(field->transform(), "Ground", "BattleGround", {0.0f, 0.0f, 0.0f}, -100, 2.5f);
    WorldFactory::Picture(field->transform(), "PlayerTown", "TownPlayer", {-3.3f, -2.3f, 0.0f}, -10);
    WorldFactory::Picture(field->transform(), "EnemyTown", "TownEnemy", {3.3f, -2.3f, 0.0f}, -10);

    Engine::Canvas* canvas =
        UiFactory::CreateCanvas(Components::Manager::MainController::Key::Canvas, Engine::CanvasMode::Camera);
    HudBuilder::Build(canvas->transform());
}

}  // namespace Content
