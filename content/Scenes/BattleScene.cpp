#include "content/Scenes/BattleScene.h"

#include "content/Builders/BattleLayers.h"
#include "content/Builders/HealthBar.h"
#include "content/Builders/HudBuilder.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Builders/UiFactory.h"
#include "content/Builders/WorldFactory.h"
#include "content/Scenes/SceneCamera.h"
#include "content/Templates/BattleTemplates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Components/FightPlayer.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Town.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Components::Manager::FightManager;

constexpr int kTownOrder = -10;
constexpr int kTurretOrder = -5;
/// The towns' feet; followers gather within 1.5 above and below.
constexpr float kTownY = -1.2f;
constexpr float kTownX = 3.6f;
/// The sides' colours, as on the followers' bars.
constexpr Engine::Color kPlayerBar = Engine::Color::FromRGBA32(0x4FB480FF);
constexpr Engine::Color kEnemyBar = Engine::Color::FromRGBA32(0xCA2150FF);

/// A town drawing `sprite` from its feet up, with its bar over the roof, filled in the side's
/// colour, and the collider that bullets find.
Components::Town* BuildTown(Engine::Transform* parent, const char* name, const char* sprite, bool isPlayer,
                            glm::vec3 at) {
    Engine::SpriteRenderer* picture = WorldFactory::Picture(parent, name, sprite, at, kTownOrder);
    Engine::GameObject* town = picture->gameObject();
    Engine::Image* bar = HealthBar::Build(town->transform(), {0.0f, 5.4f, 0.0f}, {260.0f, 30.0f},
                                          "TownHpBack", "TownHpFill", Components::Town::Key::Fill);
    bar->transform()->Find(Components::Town::Key::Fill)->gameObject()->GetComponent<Engine::Image>()->color =
        isPlayer ? kPlayerBar : kEnemyBar;
    auto* box = town->AddComponent<Engine::BoxCollider2D>();
    box->size = {2.4f, 4.0f};
    box->offset = {0.0f, 2.0f};
    BattleLayers::AsTown(*box);
    town->AddComponent<Orvane::Tool::ReferenceCollector>()->Add(Components::Town::Key::HpBar,
                                                                bar->gameObject());
    auto* component = town->AddComponent<Components::Town>();
    component->isPlayer = isPlayer;
    return component;
}

/// The turret on the player's town, shooting `bullet`.
void BuildTurret(Engine::Transform* town, Engine::GameObject* bullet) {
    Engine::GameObject* turret = Engine::GameObject::Create("Turret", town);
    turret->transform()->SetLocalPosition({0.3f, 1.2f, 0.0f});
    auto* spine = turret->AddComponent<Engine::SkeletonAnimation>();
    spine->skeletonData = SkeletonFiles::Get("Turret");
    spine->sortingOrder = kTurretOrder;
    turret->AddComponent<Orvane::Tool::ReferenceCollector>()->Add(Components::FightPlayer::Key::Bullet,
                                                                  bullet);
    turret->AddComponent<Components::FightPlayer>();
}

}  // namespace

void BattleScene::Build(const BattleTemplates& templates) {
    SceneCamera::Create({0.0f, 0.0f, -10.0f});
    // Drawn larger than the view, so taller screens and camera moves still see ground everywhere.
    Engine::GameObject* field = Engine::GameObject::Create("Field");
    WorldFactory::Picture(field->transform(), "Ground", "BattleGround", {0.0f, 0.0f, 0.0f}, -100, 2.5f);
    // The battle manager moves this parent, and so the player's town with its turret, for the screen.
    Engine::GameObject* playerSide = Engine::GameObject::Create("PlayerSide", field->transform());
    playerSide->transform()->SetPosition({-kTownX, kTownY, 0.0f});
    Components::Town* playerTown =
        BuildTown(playerSide->transform(), "PlayerTown", "TownPlayer", true, {0.0f, 0.0f, 0.0f});
    BuildTurret(playerTown->transform(), templates.turretBullet.get());
    Components::Town* enemyTown =
        BuildTown(field->transform(), "EnemyTown", "TownEnemy", false, {kTownX, kTownY, 0.0f});
    Engine::GameObject* followers = Engine::GameObject::Create("FollowerContent");
    Engine::GameObject* bullets = Engine::GameObject::Create("BulletContent");

    Engine::Canvas* canvas =
        UiFactory::CreateCanvas(Components::Manager::MainController::Key::Canvas, Engine::CanvasMode::Camera);
    HudBuilder::Build(canvas->transform());
    // Over the whole touch area, above the HUD, until the camera intro ends.
    Engine::Image* noTouch =
        UiFactory::Picture(canvas->transform(), "NoTouch", "", Place::Fill(), Engine::Color::clear());

    Engine::GameObject* manager = Engine::GameObject::Create("FightManager");
    auto* rc = manager->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(FightManager::Key::PlayerTown, playerTown->gameObject());
    rc->Add(FightManager::Key::EnemyTown, enemyTown->gameObject());
    rc->Add(FightManager::Key::FollowerContent, followers);
    rc->Add(FightManager::Key::BulletContent, bullets);
    rc->Add(FightManager::Key::Skill, templates.skill.get());
    rc->Add(FightManager::Key::NoTouch, noTouch->gameObject());
    manager->AddComponent<FightManager>();
}

}  // namespace Content
