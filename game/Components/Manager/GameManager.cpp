#include "game/Components/Manager/GameManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"

namespace Components::Manager {
namespace {

const Configs::StageConfig* StageRowOfPlayer() {
    MainController* root = MainController::Instance();
    for (const Configs::StageConfig& row : root->ConfigManager()->stageConfigs->configs)
        if (row.part == root->Player()->CurLevelId) return &row;
    return nullptr;
}

}  // namespace

UI::Main::GameUI* GameManager::GameUI() const { return gameUI.get(); }

void GameManager::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    Engine::SceneManager::sceneLoaded.Subscribe(
        this, [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void GameManager::OnSceneLoaded(Engine::Scene /*scene*/, Engine::LoadSceneMode /*mode*/) {
    Engine::GameObject* found = Engine::GameObject::Find("Canvas");
    canvas = found ? found->GetComponent<Engine::Canvas>() : nullptr;
    Engine::Transform* hud = canvas ? canvas->transform()->Find("GameUI") : nullptr;
    gameUI = hud ? hud->gameObject()->GetComponent<UI::Main::GameUI>() : nullptr;
}

void GameManager::StartGame() {
    MainController* root = MainController::Instance();
    const Configs::StageConfig* row = StageRowOfPlayer();
    if (!row) return;
    curStage = std::make_shared<Configs::StageConfig>(*row);
    FollowerData.clear();
    for (const HFollower& member : *root->Player()->CurFollowers)
        FollowerData.push_back(std::make_shared<Manager::FollowerData>(Manager::FollowerData{member.FollowerID, member.Level, 3}));
    Energy = 4;
    const Configs::PlayerConfig* level = root->ConfigManager()->playerConfigs->Get(root->Player()->HealthLevel);
    FightHealth = static_cast<float>(level ? level->healthConfig.health : 0);
    IsFight = false;
    root->AudioManager()->PlaySound(SoundType::StartRoad);
    StartCoroutine(LoadRoadScene());
}

Engine::Routine GameManager::LoadRoadScene() {
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(Configs::Constant::RoadSceneId);
    if (!load) co_return;
    load->allowSceneActivation = false;
    while (load->progress() < 0.9f) co_yield nullptr;
    load->allowSceneActivation = true;
}

void GameManager::ToNextStage(bool isRoadDone) {
    try {
        AdvanceStage(isRoadDone);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("ToNextStage failed: ") + error.what());
    }
}

void GameManager::AdvanceStage(bool isRoadDone) {
    if (!curStage) throw std::logic_error("no run has been started");
    if (isRoadDone) {
        curStage->roadCount -= 1;
        IsFight = true;
        Engine::SceneManager::LoadSceneAsync(Configs::Constant::FightSceneId);
        return;
    }
    curStage->fightCount -= 1;
    Energy = Energy + curStage->part + PassRoadCount();
    for (const auto& follower : FollowerData) follower->Count += curStage->part + PassRoadCount();
    if (curStage->roadCount == 0) {
        MainController::Instance()->Toast()->Show("获得通票" + std::to_string(Coins) + ",获得精魄" +
                                                  std::to_string(Spirit));
        Engine::SceneManager::LoadSceneAsync(Configs::Constant::MainSceneId);
    } else {
        IsFight = false;
        Engine::SceneManager::LoadSceneAsync(Configs::Constant::RoadSceneId);
    }
}

int GameManager::PassRoadCount() const {
    if (!curStage) throw std::logic_error("no run has been started");
    const Configs::StageConfig* row = StageRowOfPlayer();
    if (!row) throw std::logic_error("no stage row for the player's level");
    return row->fightCount - curStage->fightCount + 1;
}

}  // namespace Components::Manager
