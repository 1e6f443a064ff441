#include "content/Scenes/RoadScene.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Behaviours/SpanTheView.h"
#include "content/Builders/HudBuilder.h"
#include "content/Builders/UiFactory.h"
#include "content/Builders/WorldFactory.h"
#include "content/Scenes/SceneCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/RoadManager.h"
#include "game/Components/RoadPlayer.h"

namespace Content {
namespace {

constexpr int kVehicleOrder = 10;
/// The vehicle starts in the upper lane, far enough along that the view's left edge shows road.
constexpr glm::vec3 kVehicleStart{2.5f, 4.0f, 0.0f};
/// The camera's height: the road in the middle, with room for the HUD above and below.
constexpr float kCameraY = 3.0f;

Engine::GameObject* BuildVehicle() {
    Engine::GameObject* vehicle = Engine::GameObject::Create("Player");
    vehicle->tag = "Player";
    vehicle->transform()->SetPosition(kVehicleStart);
    auto* cart = vehicle->AddComponent<Engine::SpriteRenderer>();
    cart->sprite = Art::SpriteLibrary::Get("Cart");
    cart->sortingOrder = kVehicleOrder;
    auto* body = vehicle->AddComponent<Engine::Rigidbody2D>();
    body->bodyType = Engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0.0f;
    body->constraints = Engine::RigidbodyConstraints2D::FreezeRotation;
    auto* box = vehicle->AddComponent<Engine::BoxCollider2D>();
    box->size = {2.8f, 1.0f};
    box->offset = {0.0f, 0.3f};
    vehicle->AddComponent<Components::RoadPlayer>();
    return vehicle;
}

/// The camera carries the moon and the far mountains, which stay put while the road scrolls by;
/// its clear colour is the night sky.
Engine::GameObject* BuildCamera() {
    Engine::GameObject* camera = SceneCamera::Create({kVehicleStart.x + 3.0f, kCameraY, -10.0f});
    WorldFactory::Picture(camera->transform(), "Moon", "Moon", {1.4f, 6.7f, 10.0f}, -100);
    SpanTheView::Add(WorldFactory::Picture(camera->transform(), "Mountains", "Mountains",
                                           {0.0f, 5.3f - kCameraY, 10.0f}, -90, 2.0f));
    return camera;
}

/// Road before the first piece, so the road runs in from the left edge of the view.
void BuildLeadIn() {
    Engine::GameObject* leadIn = Engine::GameObject::Create("LeadIn");
    RoadTemplates::LayTiles(leadIn->transform(), -3.0f * RoadTemplates::kTileLength, 3);
    WorldFactory::Picture(leadIn->transform(), "Lantern", "RoadLantern", {-4.0f, 5.05f, 0.0f}, -40);
}

}  // namespace

void RoadScene::Build(const RoadTemplates& templates) {
    Engine::GameObject* vehicle = BuildVehicle();
    Engine::GameObject* camera = BuildCamera();
    BuildLeadIn();

    Engine::Canvas* canvas =
        UiFactory::CreateCanvas(Components::Manager::MainController::Key::Canvas, Engine::CanvasMode::Camera);
    Engine::GameObject* hud = HudBuilder::Build(canvas->transform());
    Engine::Button* lane = UiFactory::MakeButton(hud->transform(), "ChangeRoadBtn", "LaneButton", "",
                                                 {{0.0f, 0.0f}, {170.0f, 590.0f}, {210.0f, 210.0f}});

    Engine::GameObject* manager = Engine::GameObject::Create("RoadManager");
    auto* rc = manager->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(Components::Manager::RoadManager::Key::Player, vehicle);
    rc->Add(Components::Manager::RoadManager::Key::Road, templates.road.get());
    rc->Add(Components::Manager::RoadManager::Key::EndRoad, templates.endRoad.get());
    rc->Add(Components::Manager::RoadManager::Key::MainCamera, camera);
    rc->Add(Components::Manager::RoadManager::Key::ChangeRoadBtn, lane->gameObject());
    manager->AddComponent<Components::Manager::RoadManager>();
}

}  // namespace Content
