/*
 * Carries one run across scene loads: StartGame copies the stage row, fills the summon stocks and
 * loads the road, and ToNextStage then alternates battle and road until the copy's roadCount is
 * zero. Pickups change energy or summon counts first and then send icons to the HUD, whose landing
 * refreshes the numbers shown. The canvas and HUD are looked up again after each scene load, so
 * icons, marks and pop-ups go to the scene on screen. StartGame must have found a stage row before
 * ToNextStage or PassRoadCount can work.
 */
#include "game/Components/Manager/GameManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Helper/RisingMark.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Pickupable.h"
#include "game/Components/UI/DropUI.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/SlotMachines.h"
#include "game/Components/UI/SpiritGacha.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"

namespace Components::Manager {
namespace {

// Returns a pointer into the shared table, to the first row whose part matches. That row keeps its
// full counts, which is what PassRoadCount measures the run's copy against.
const Configs::StageConfig* StageRowOfPlayer() {
    const Engine::Ref<MainController> root = MainController::Instance();
    for (const Configs::StageConfig& row : root->ConfigManager()->stageConfigs->configs)
        if (row.part == root->Player()->CurLevelId) return &row;
    return nullptr;
}

/// Pop-ups are cloned under the scene's canvas; without one they land at the scene's top level.
Engine::Transform* ParentOf(const Engine::Ref<Engine::Canvas>& canvas) {
    return canvas ? canvas->transform() : nullptr;
}

/// The transform of the first live HUD card that shows follower kind `id`, or nullptr.
Engine::Transform* CardOf(const UI::Main::GameUI* hud, const std::string& id) {
    if (!hud) return nullptr;
    for (const Engine::Ref<FollowerCard>& card : hud->FollowerCards())
        if (card && card->ID() == id) return card->transform();
    return nullptr;
}

}  // namespace

Engine::Ref<UI::Main::GameUI> GameManager::GameUI() const { return gameUI; }

void GameManager::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    // Without a collector the templates stay null, but the subscription below is still made, so
    // the canvas and HUD are tracked either way.
    if (rc) {
        spiritGacha = rc->GetComponent<UI::SpiritGacha>(Key::SpiritGacha);
        slotMachines = rc->GetComponent<UI::SlotMachines>(Key::SlotMachines);
        dropUI = rc->GetComponent<UI::DropUI>(Key::DropUI);
        criticalUI = rc->GetGameObject(Key::CriticalUI);
        missUI = rc->GetGameObject(Key::MissUI);
    }
    Engine::SceneManager::sceneLoaded.Subscribe(
        this, [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void GameManager::OnSceneLoaded(Engine::Scene /*scene*/, Engine::LoadSceneMode /*mode*/) {
    // Each lookup depends on the one before it, so a scene with no canvas, or with a canvas but no
    // HUD, leaves gameUI null.
    Engine::GameObject* found = Engine::GameObject::Find(MainController::Key::Canvas);
    canvas = found ? found->GetComponent<Engine::Canvas>() : nullptr;
    Engine::Transform* hud = canvas ? canvas->transform()->Find(Key::GameUI) : nullptr;
    gameUI = hud ? hud->gameObject()->GetComponent<UI::Main::GameUI>() : nullptr;
}

// The player's team list must be set before this runs, since CurFollowers is dereferenced. With no
// row for the player's level nothing is touched and the state of an earlier run stays.
void GameManager::StartGame() {
    const Engine::Ref<MainController> root = MainController::Instance();
    const Configs::StageConfig* row = StageRowOfPlayer();
    if (!row) return;
    // A copy, because AdvanceStage counts roadCount and fightCount down while the table has to
    // keep the full numbers.
    curStage = std::make_shared<Configs::StageConfig>(*row);
    FollowerData.clear();
    for (const HFollower& member : *root->Player()->CurFollowers)
        FollowerData.push_back(std::make_shared<Manager::FollowerData>(
            Manager::FollowerData{member.FollowerID, member.Level, 3}));
    Energy = 4;
    const Configs::PlayerConfig* level =
        root->ConfigManager()->playerConfigs->Get(root->Player()->HealthLevel);
    // A health level with no row in the table starts the run at 0 health.
    FightHealth = static_cast<float>(level ? level->healthConfig.health : 0);
    IsFight = false;
    root->AudioManager()->PlaySound(SoundType::StartRoad);
    StartCoroutine(LoadRoadScene());
}

Engine::Routine GameManager::LoadRoadScene() {
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(Configs::Constant::RoadSceneId);
    if (!load) co_return;
    // The scene switch is held back while the load is below 0.9, checked once per step, and
    // released after that.
    load->allowSceneActivation = false;
    while (load->progress() < 0.9f) co_yield nullptr;
    load->allowSceneActivation = true;
}

void GameManager::ToNextStage(bool isRoadDone) {
    Engine::Guard("ToNextStage", "", [&] { AdvanceStage(isRoadDone); });
}

void GameManager::AdvanceStage(bool isRoadDone) {
    if (!curStage) throw std::logic_error("no run has been started");
    if (isRoadDone) {
        // The road is counted off before its battle, so a roadCount of 0 at the end of a battle
        // means the last road has been driven.
        curStage->roadCount -= 1;
        IsFight = true;
        Engine::SceneManager::LoadSceneAsync(Configs::Constant::FightSceneId);
        return;
    }
    // Counted down first, so the bonus below uses the number of the coming leg. With part 1 and 3
    // battles in the row, the first win leaves 2, PassRoadCount gives 3 - 2 + 1 = 2, and energy
    // and each follower's count grow by 1 + 2 = 3.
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

// Derives the leg from the battles already counted off: with 3 in the row, a copy still at 3 gives
// 1 and a copy at 2 gives 2. The row is found by the player's present CurLevelId, so that must
// still name the stage the run was started with.
int GameManager::PassRoadCount() const {
    if (!curStage) throw std::logic_error("no run has been started");
    const Configs::StageConfig* row = StageRowOfPlayer();
    if (!row) throw std::logic_error("no stage row for the player's level");
    return row->fightCount - curStage->fightCount + 1;
}

void GameManager::PickupItem(Pickupable* item) {
    switch (item->Data()->Type) {
        case PickupType::Energy:
            StartCoroutine(GetEnergyItem(item));
            break;
        case PickupType::Follower:
            StartCoroutine(GetFollowerItem(item));
            break;
        case PickupType::Machines:
            ShowSlotMachine();
            break;
        case PickupType::SpiritGacha:
            ShowSpiritGacha();
            break;
        default:
            throw std::out_of_range("PickupItem: no reward for this pickup type");
    }
}

Engine::Routine GameManager::GetEnergyItem(Pickupable* item) {
    // The loop waits between icons and the pickup may be destroyed meanwhile. The reference then
    // reads null, while the shared data stays valid.
    const Engine::Ref<Pickupable> pickup(item);
    const std::shared_ptr<PickupData> data = item->Data();
    const int n = data->Count;
    int addNum = 0;
    if (data->IsAdd) {
        addNum = n;
        Energy += n;
    } else {
        // Worked out before Energy changes: with 8 energy and a count of 3 the gain is 16 and
        // Energy becomes 24. A count of 1 gains nothing and sends no icon.
        addNum = Energy * (n - 1);
        Energy = Energy * n;
    }
    // The whole gain is credited; only the icons are capped.
    if (addNum > 20) addNum = 20;
    for (int i = 0; i < addNum; ++i) {
        UI::Main::GameUI* hud = GameUI();
        // Checked again for each icon because the scene can change during a wait. Leaving here
        // costs only icons, as the energy is already credited.
        if (!hud || !hud->EnergyTrans() || !pickup) co_return;
        // The HUD is asked for at landing time instead of being captured, so the callback holds no
        // pointer to one that has gone.
        LaunchIcon(*pickup, hud->EnergyTrans(), [this] {
            if (UI::Main::GameUI* landedOn = GameUI()) landedOn->UpdateEnergyNum();
        });
        co_yield Engine::WaitForSeconds(0.05f);
    }
}

Engine::Routine GameManager::GetFollowerItem(Pickupable* item) {
    const Engine::Ref<Pickupable> pickup(item);
    const std::shared_ptr<PickupData> data = item->Data();
    const int n = data->Count;
    const auto landed = [this] {
        if (UI::Main::GameUI* landedOn = GameUI()) landedOn->UpdateFollowerData();
    };
    if (data->IsAdd) {
        for (int j = 0; j < n; ++j) {
            // A run always has a follower; without one there is nobody to give the summons to.
            if (FollowerData.empty()) co_return;
            // Each summon makes its own draw, so a count of 3 can fall on three kinds or three
            // times on the same one.
            const int index = Engine::Random::Range(0, static_cast<int>(FollowerData.size()));
            const std::shared_ptr<Manager::FollowerData> follower =
                FollowerData[static_cast<std::size_t>(index)];
            // Credited one per step, unlike energy: when the card or the pickup is gone, the loop
            // ends and the summons not yet reached are not granted.
            follower->Count += 1;
            Engine::Transform* card = CardOf(GameUI(), follower->ID);
            if (!card || !pickup) co_return;
            LaunchIcon(*pickup, card, landed);
            co_yield Engine::WaitForSeconds(0.05f);
        }
        co_return;
    }
    // Indexes, not iterators: a new run may replace the list while this one is waiting.
    for (std::size_t k = 0; k < FollowerData.size(); ++k) {
        const std::shared_ptr<Manager::FollowerData> follower = FollowerData[k];
        // Multiplying zero gives zero, so a used-up kind gains nothing and needs no icons.
        if (follower->Count == 0) continue;
        // Taken before Count changes: 6 summons with a count of 3 gain 12 and end at 18, while the
        // cap below shows 10 icons.
        int addNum = follower->Count * (n - 1);
        follower->Count = follower->Count * n;
        if (addNum > 10) addNum = 10;
        for (int i = 0; i < addNum; ++i) {
            Engine::Transform* card = CardOf(GameUI(), follower->ID);
            if (!card || !pickup) co_return;
            LaunchIcon(*pickup, card, landed);
            co_yield Engine::WaitForSeconds(0.05f);
        }
    }
}

// Uses the HUD without a null check, so call it only right after reading a target from a live HUD,
// as both pickup routines do.
void GameManager::LaunchIcon(const Pickupable& item, Engine::Transform* target,
                             std::function<void()> callback) {
    Engine::Image* icon = GameUI()->InitPickUpIcon();
    if (!icon) return;
    icon->sprite = item.SpriteOf(item.Data()->Type);
    icon->transform()->SetPosition(item.transform()->position());
    StartCoroutine(ItemMoveToTrans(icon->transform(), target, 0.5f, std::move(callback)));
}

Engine::Routine GameManager::ItemMoveToTrans(Engine::Transform* cur, Engine::Transform* target, float time,
                                             std::function<void()> callback) {
    const Engine::Ref<Engine::Transform> moving(cur);
    const Engine::Ref<Engine::Transform> goal(target);
    // The start is fixed here, while the goal's position is read anew each step, so the icon still
    // arrives if the target moves.
    const glm::vec3 initPos = cur->position();
    float timer = 0.0f;
    co_yield nullptr;
    while (true) {
        // The HUD went with its scene, or the target went: the icon ends without landing.
        if (!moving || !goal) {
            if (moving) Destroy(moving->gameObject());
            co_return;
        }
        timer += Engine::Time::deltaTime();
        // The clamp stops an overshoot: at 0.52 of 0.5 seconds the ratio would be 1.04, and it is
        // held at 1 so the icon ends exactly on the target.
        moving->SetPosition(initPos + (goal->position() - initPos) * std::clamp(timer / time, 0.0f, 1.0f));
        if (timer >= time) {
            Destroy(moving->gameObject());
            // Runs only on a landing; an icon that lost its target is destroyed without it.
            if (callback) callback();
            co_return;
        }
        co_yield nullptr;
    }
}

void GameManager::ShowSlotMachine() { Instantiate(slotMachines.get(), ParentOf(canvas)); }

void GameManager::ShowSpiritGacha() { Instantiate(spiritGacha.get(), ParentOf(canvas)); }

std::vector<int> GameManager::GetDrop(const std::string& id) const {
    const Configs::FollowerConfig* row =
        MainController::Instance()->ConfigManager()->followerConfigs->Get(id);
    // An unknown kind yields a list with zero tickets, so callers get at least one entry.
    if (!row) return {0};
    std::vector<int> list{row->coinDrop};
    // Drawn for each known kind, even at a rate of 0, so a kill takes one number from the random
    // stream whatever its rate.
    const int r = Engine::Random::Range(0, 100);
    // Strictly greater, in single precision: a rate of 0 never drops spirit, 0.3 drops for 31 of 100.
    const float chance = row->spiritDropRate * 100.0f;
    if (chance > static_cast<float>(r)) list.push_back(row->spiritDrop);
    return list;
}

void GameManager::ShowDrop(const std::vector<int>& list, glm::vec3 pos) {
    // The loot is handed on only through the new label; if none could be made, the list goes no
    // further.
    if (UI::DropUI* label = Instantiate(dropUI.get(), ParentOf(canvas))) label->Set(list, pos);
}

void GameManager::ShowCritical(glm::vec3 pos) { ShowMark(criticalUI, pos); }

void GameManager::ShowMiss(glm::vec3 pos) { ShowMark(missUI, pos); }

// Shared path of the critical and miss marks, which differ only in their template. The clone is
// placed before its rise starts, and a failed clone shows nothing.
void GameManager::ShowMark(Engine::GameObject* mark, glm::vec3 pos) {
    Engine::GameObject* clone = Instantiate(mark, ParentOf(canvas));
    if (!clone) return;
    clone->transform()->SetPosition(pos);
    Helper::RisingMark::Rise(clone);
}

}  // namespace Components::Manager
