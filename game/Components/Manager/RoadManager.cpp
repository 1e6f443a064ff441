/*
 * Builds the road and runs the drive along it. Start rolls the pickup records and then lays the
 * pieces that show them, so InitItems has to run before InitRoad. After that Update pushes the
 * vehicle to the right and FixedUpdate moves the camera along with it. The lane button changes
 * only the vehicle's height, and GoToFight passes control to GameManager.
 */
#include "game/Components/Manager/RoadManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/GameUI.h"

namespace Components::Manager {

void RoadManager::Awake() {
    instance = Engine::Ref<RoadManager>(this);
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    if (rc) {
        RoadPlayer = rc->GetComponent<Components::RoadPlayer>(Key::Player);
        road = rc->GetComponent<Road>(Key::Road);
        endRoad = rc->GetGameObject(Key::EndRoad);
        mainCamera = rc->GetComponent<Engine::Camera>(Key::MainCamera);
        changeRoadButton = rc->GetComponent<Engine::Button>(Key::ChangeRoadBtn);
    }
    Speed = MainController::Instance()->ConfigManager()->basicConfigs->carSpeed;
    if (changeRoadButton) changeRoadButton->onClick.Subscribe(this, [this] { OnChangeRoadClick(); });
}

void RoadManager::Start() {
    InitItems();
    InitRoad();
    MainController::Instance()->AudioManager()->ChangeMusic(
        Engine::Random::Range(0, 2) != 0 ? MusicType::Road2 : MusicType::Road1);
}

void RoadManager::Update() {
    // Set again each frame, so the vehicle regains its speed after anything that slowed it. The y
    // part stays 0 because lane changes move the transform through the tween.
    if (RoadPlayer && RoadPlayer->Rigidbody()) RoadPlayer->Rigidbody()->SetVelocity({Speed, 0.0f});
    MainController::Instance()->GameManager()->Mileage += Engine::Time::deltaTime();
}

void RoadManager::FixedUpdate() {
    if (!mainCamera || !RoadPlayer) return;
    Engine::Transform* eye = mainCamera->transform();
    const glm::vec3 at = eye->position();
    // Only x follows the vehicle (10 gives 13); height and depth stay, so a lane change does not
    // shake the view.
    eye->SetPosition({RoadPlayer->transform()->position().x + 3.0f, at.y, at.z});
}

void RoadManager::GoToFight() { MainController::Instance()->GameManager()->ToNextStage(true); }

void RoadManager::OnChangeRoadClick() {
    if (UI::Main::GameUI* hud = MainController::Instance()->GameManager()->GameUI())
        hud->TurnSteeringWheel(isDown);
    if (RoadPlayer) Engine::Tween::MoveY(RoadPlayer->transform(), isDown ? RoadUp : RoadDown, 0.1f);
    // Flipped last, because the wheel and the tween both read the old lane. The first click finds
    // false and moves down to 2, the second moves back up to 4.
    isDown = !isDown;
}

std::vector<int> RoadManager::RandomCount() const {
    const Engine::Ref<GameManager> run = MainController::Instance()->GameManager();
    const int s = run->CurStage()->part + run->PassRoadCount();
    // The upper bound is excluded, so a runs from 0 to 99 and 15 of 100 rolls multiply. With s =
    // 5, a roll of 14 gives a factor of 2 and a roll of 40 an addend from 5 to 18; from s = 13 on
    // the factor is 3.
    const int a = Engine::Random::Range(0, 100);
    const int flag = a > 14 ? 1 : 0;
    const int count = a < 15 ? (s >= 13 ? 3 : 2) : Engine::Random::Range(s, s + 14);
    return {flag, count};
}

void RoadManager::AddRecord(PickupType type) {
    const std::vector<int> pair = RandomCount();
    items.push_back(std::make_shared<PickupData>(PickupData{type, pair[1], pair[0] == 1}));
}

void RoadManager::InitEnergy() {
    for (int i = 0; i < 2; ++i) AddRecord(PickupType::Energy);
}

void RoadManager::InitFollower() {
    for (int i = 0; i < 2; ++i) AddRecord(PickupType::Follower);
}

void RoadManager::InitRandom() {
    // The excluded 4 is Max, so only the real kinds can come up.
    const auto type = static_cast<PickupType>(Engine::Random::Range(0, 4));
    if (type == PickupType::Energy || type == PickupType::Follower)
        AddRecord(type);
    else
        items.push_back(std::make_shared<PickupData>(PickupData{type, 0, false}));
}

// Adds 2 + 2 + 4 = 8 records, the exact number InitRoad insists on. Gates take neighbouring
// records in pairs, so the first two gates offer a single kind each.
void RoadManager::InitItems() {
    if (Engine::Random::Range(0, 2) != 0) {
        InitFollower();
        InitEnergy();
    } else {
        InitEnergy();
        InitFollower();
    }
    for (int i = 0; i < 4; ++i) InitRandom();
}

void RoadManager::InitRoad() {
    if (items.size() != 8 || !road) return;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        Road* piece = Instantiate(road.get());
        // Must come before Init, which needs the active pickups under the gate.
        piece->gameObject()->SetActive(true);
        const Engine::Transform* previousEnd = roads.empty() ? nullptr : roads.back()->GetEnd();
        piece->transform()->SetPosition(previousEnd ? previousEnd->position() : glm::vec3(0.0f));
        piece->Init(items[i], items[i + 1]);
        roads.emplace_back(piece);
    }
    if (!endRoad) return;
    Engine::GameObject* end = Instantiate(endRoad.get());
    if (const Engine::Transform* last = roads.back()->GetEnd())
        end->transform()->SetPosition(last->position());
}

}  // namespace Components::Manager
