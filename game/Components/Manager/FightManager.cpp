/*
 * Runs a battle from the camera intro to its result. Start places the towns and launches the
 * intro, which leads directly into the enemy's summoning loop. Summoned followers go into one list
 * per side, and target searches work on snapshots of these lists sorted by x. Adding or removing a
 * follower sets seenAtChange to 0, which forces the next search to rebuild the snapshots. The
 * first call of FightOver settles the battle.
 */
#include "game/Components/Manager/FightManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Skill.h"
#include "game/Components/Town.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/Toast.h"
#include "game/Configs/Constant.h"

namespace Components::Manager {
namespace {

GameManager* Run() { return MainController::Instance()->GameManager(); }

/// The 9:16 aspect the battle field is laid out for.
constexpr float kReferenceAspect = 0.5625f;

}  // namespace

void FightManager::Awake() {
    instance = Engine::Ref<FightManager>(this);
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    playerTown = rc->GetComponent<Town>(Key::PlayerTown);
    enemyTown = rc->GetComponent<Town>(Key::EnemyTown);
    followerContent = rc->GetComponent<Engine::Transform>(Key::FollowerContent);
    bulletContent = rc->GetComponent<Engine::Transform>(Key::BulletContent);
    skill = rc->GetComponent<Skill>(Key::Skill);
    noTouch = rc->GetGameObject(Key::NoTouch);
    // Part 3 gives the enemy town 3 * 40 + 100 = 220 health.
    EnemyTownHealth = static_cast<float>(Run()->CurStage()->part * 40 + 100);
}

void FightManager::Start() {
    FixTownPos();
    StartCoroutine(DoCamera());
    MainController::Instance()->AudioManager()->ChangeMusic(MusicType::Fight);
}

// Scales the towns' x by the screen's aspect relative to the reference: 1080 x 2400 is 0.45, the
// ratio 0.8, so x 5 becomes 4. Must run only once, as a second call would scale the moved
// positions again.
void FightManager::FixTownPos() {
    const float ratio =
        (static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height())) /
        kReferenceAspect;
    // The player's town is moved through its parent, the enemy's town directly.
    for (Engine::Transform* moved : {playerTown->transform()->parent(), enemyTown->transform()}) {
        const glm::vec3 at = moved->position();
        moved->SetPosition({at.x * ratio, at.y, 0.0f});
    }
}

Engine::Routine FightManager::DoCamera() {
    Engine::Camera* found = Engine::Camera::main();
    if (!found) co_return;
    const Engine::Ref<Engine::Camera> camera(found);
    // Must be read before the size is set to 9.6, because the second tween returns to it.
    const float targetSize = camera->orthographicSize();
    camera->transform()->SetPosition({-5.0f, 0.0f, -10.0f});
    camera->SetOrthographicSize(9.6f);
    co_yield Engine::Tween::Move(camera->transform(), {0.0f, 0.0f, -10.0f}, 1.0f).WaitForCompletion();
    co_yield Engine::Tween::OrthoSize(camera.get(), targetSize, 1.0f).WaitForCompletion();
    // Reached after both one-second tweens, so touch is released just before the enemy starts
    // summoning.
    if (noTouch) noTouch->SetActive(false);
    co_yield EnemyFollowerCoroutine();
}

Followers::Follower* FightManager::CallFollower(const FollowerData& data, bool isPlayer) {
    if (isPlayer) {
        // Each player summon brings the next enemy nearer: with 0.4 s left the timer falls to
        // -0.1, and the loop summons on its next tick.
        enemyCallTimer -= 0.5f;
    } else {
        MainController::Instance()->AudioManager()->PlaySound(SoundType::EnemyCallFollower);
    }
    Engine::GameObject* clone = Instantiate(data.Config()->prefab.get(), followerContent.get(), true);
    auto* follower = clone->GetComponent<Followers::Follower>();
    // Must come before AddFollower, which chooses the list by CurStateData.IsPlayer.
    follower->Init(data, isPlayer);
    const float r = Engine::Random::Range(-1.5f, 1.5f);
    const glm::vec3 at = isPlayer ? playerTown->transform()->position() + glm::vec3(0.1f, r, 0.0f)
                                  : enemyTown->transform()->position() + glm::vec3(-0.1f, -r, 0.0f);
    clone->transform()->SetPosition(at);
    AddFollower(follower);
    return follower;
}

void FightManager::AddFollower(Followers::Follower* follower) {
    (follower->CurStateData.IsPlayer ? playerFollowers : enemyFollowers).emplace_back(follower);
    seenAtChange = 0;
}

Followers::Follower* FightManager::GetClosestFollower(const Engine::Transform* trans, bool isPlayer) const {
    return Closest(trans->position(), isPlayer, false);
}

Followers::Follower* FightManager::GetClosestFollower(const Followers::Follower* follower,
                                                      bool isPlayer) const {
    return Closest(follower->transform()->position(), isPlayer, follower->CurStateData.IsMelee());
}

// Here isPlayer is the side that asks, so the other side's snapshot is searched. Returns null when
// that side has no follower, or only flyers while these are skipped.
Followers::Follower* FightManager::Closest(glm::vec3 from, bool isPlayer, bool skipFlyers) const {
    ReadPositions();
    // The nearest by 3D distance, ties to the one summoned first, as a walk in summon order would
    // find it: from the asker's x outward on both sides, nearest x first, until the x distance
    // alone exceeds the best distance (with a margin for rounding).
    const std::vector<Seen>& seen = isPlayer ? enemySeen : playerSeen;
    // Entries between left and right have been visited; the range starts empty at the asker's x
    // and grows both ways.
    auto right = std::lower_bound(seen.begin(), seen.end(), from.x,
                                  [](const Seen& s, float x) { return s.position.x < x; });
    auto left = right;
    const Seen* nearest = nullptr;
    float best = 0.0f;
    constexpr float kFar = std::numeric_limits<float>::infinity();
    while (left != seen.begin() || right != seen.end()) {
        // A side that has run out counts as infinitely far, so the other side is taken.
        const float toLeft = left != seen.begin() ? from.x - std::prev(left)->position.x : kFar;
        const float toRight = right != seen.end() ? right->position.x - from.x : kFar;
        // With best at 2, a next x distance of 2.5 ends the search, since the full distance cannot
        // be shorter than its x part. Before the first candidate best is still 0, hence the test
        // of nearest.
        if (nearest && std::min(toLeft, toRight) > best * 1.0001f + 1e-6f) break;
        const Seen& candidate = toLeft <= toRight ? *--left : *right++;
        // The cursor has already moved past the flyer, and best stays as it was, so a skipped
        // flyer cannot end the search early.
        if (skipFlyers && candidate.follower->CurStateData.IsFlyer) continue;
        const float d = glm::distance(from, candidate.position);
        // From (0, 0), a follower at (1, 2) is visited first with about 2.24, then one at (-2, 0)
        // wins with 2. Visits follow x, so equal distances need the stored order to find the
        // earlier summon.
        if (!nearest || d < best || (d == best && candidate.order < nearest->order)) {
            nearest = &candidate;
            best = d;
        }
    }
    return nearest ? nearest->follower : nullptr;
}

void FightManager::ReadPositions() const {
    const std::uint64_t change = Engine::Transform::changeCount();
    const int frame = Engine::Time::frameCount();
    // Repeated searches within a frame end here as long as no transform has changed.
    if (seenAtChange == change && seenAtFrame == frame) return;
    // The change count covers transforms outside the lists too, so the followers are compared
    // before paying for a rebuild and sort. If none moved, only the two stamps below are renewed.
    if (seenAtChange == 0 || MovedSinceRead()) {
        for (auto [list, read, seen] : {std::tuple{&playerFollowers, &playerRead, &playerSeen},
                                        std::tuple{&enemyFollowers, &enemyRead, &enemySeen}}) {
            read->clear();
            seen->clear();
            for (const Engine::Ref<Followers::Follower>& entry : *list) {
                Followers::Follower* follower = entry.get();
                const glm::vec3 at = follower ? follower->transform()->position() : glm::vec3(0.0f);
                // Null entries are kept here so that indexes match the list in MovedSinceRead; the
                // searchable snapshot leaves them out.
                read->push_back({follower, at});
                if (follower) seen->push_back({follower, at, static_cast<int>(read->size())});
            }
            std::sort(seen->begin(), seen->end(),
                      [](const Seen& a, const Seen& b) { return a.position.x < b.position.x; });
        }
    }
    seenAtChange = change;
    seenAtFrame = frame;
}

// Compares both lists with the last reading, entry by entry and in the same order. A changed size,
// another follower at an index, one that has become null or any difference in position counts as
// movement.
bool FightManager::MovedSinceRead() const {
    for (auto [list, read] :
         {std::pair{&playerFollowers, &playerRead}, std::pair{&enemyFollowers, &enemyRead}}) {
        if (list->size() != read->size()) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Followers::Follower* follower = (*list)[i].get();
            if (follower != (*read)[i].follower) return true;
            if (follower && follower->transform()->position() != (*read)[i].position) return true;
        }
    }
    return false;
}

void FightManager::RemoveFollower(const Followers::Follower* follower) {
    auto& list = follower->CurStateData.IsPlayer ? playerFollowers : enemyFollowers;
    const auto it =
        std::find_if(list.begin(), list.end(), [follower](const auto& entry) { return entry == follower; });
    if (it == list.end()) return;
    list.erase(it);
    // Without this, a search in the same frame could still return the removed follower.
    seenAtChange = 0;
}

void FightManager::UseSkill() {
    MainController* root = MainController::Instance();
    const Configs::PlayerConfig* level =
        root->ConfigManager()->playerConfigs->Get(root->Player()->SkillLevel);
    const int cost = level->skillConfig.cost;
    GameManager* run = Run();
    // Energy equal to the cost is enough and leaves 0.
    if (run->Energy < cost) {
        root->Toast()->Show("能量不足");
        return;
    }
    run->Energy -= cost;
    if (UI::Main::GameUI* hud = run->GameUI()) hud->UpdateEnergyNum();
    // Finds the enemy nearest to the player's town; this overload includes flyers.
    Followers::Follower* target = GetClosestFollower(playerTown->transform(), true);
    if (!target) {
        root->Toast()->Show("没有目标");
        return;
    }
    Skill* effect = Instantiate(skill.get(), bulletContent.get());
    effect->transform()->SetPosition(target->transform()->position());
}

// Here isPlayer is the side that lost: false takes the run to the next stage, true shows the
// earnings and loads the main scene.
void FightManager::FightOver(bool isPlayer) {
    // Later calls are ignored, so a battle cannot both advance and end the run.
    if (isOver) return;
    isOver = true;
    GameManager* run = Run();
    if (!isPlayer) {
        run->ToNextStage(false);
        return;
    }
    MainController::Instance()->Toast()->Show("获得通票" + std::to_string(run->Coins) + ",获得精魄" +
                                              std::to_string(run->Spirit));
    Engine::SceneManager::LoadSceneAsync(Configs::Constant::MainSceneId);
}

Engine::Routine FightManager::EnemyFollowerCoroutine() {
    // Drops whatever player summons took off during the intro; the first enemy then comes after
    // one 0.2 s tick.
    enemyCallTimer = 0.0f;
    GameManager* run = Run();
    // Part 1 with 2 passed roads gives 1 + 2 + 4 = 7 enemies.
    int count = run->CurStage()->part + run->PassRoadCount() + 4;
    // Built once, so the odds stay the same for the whole battle.
    const EnemyDic dic = GetEnemyDic();
    // The configuration keeps the table filled; an empty one summons nobody.
    if (dic.empty()) co_return;
    while (true) {
        co_yield Engine::WaitForSeconds(0.2f);
        enemyCallTimer -= 0.2f;
        if (enemyCallTimer > 0.0f) continue;
        CallFollower(GetRandomItem(dic), false);
        count -= 1;
        if (count < 1) co_return;
        enemyCallTimer = 1.0f;
    }
}

// Lists the followers the enemy may summon, with their odds. For part 2 and 3 passed roads, a row
// of weight 15 gets 20 + 3 - 15 = 8, while one of weight 23 gets 0 and is left out. A higher
// configured weight therefore makes a follower appear later and less often. The entries point into
// the configuration table rather than copying its rows.
FightManager::EnemyDic FightManager::GetEnemyDic() const {
    const GameManager* run = Run();
    const int part = run->CurStage()->part;
    const int n = run->PassRoadCount();
    EnemyDic dic;
    for (const Configs::FollowerConfig& row :
         MainController::Instance()->ConfigManager()->followerConfigs->configs)
        if (const int w = part * 10 + n - row.weight; w > 0) dic.emplace_back(&row, w);
    return dic;
}

// Subtracts the weights in turn from a random number until it reaches 0 or less, so heavier rows
// are drawn more often. The table must not be empty, which the summoning loop checks beforehand.
FollowerData FightManager::GetRandomItem(const EnemyDic& dic) const {
    const GameManager* run = Run();
    const int level = run->CurStage()->part + run->PassRoadCount();
    int sum = 0;
    for (const auto& [row, weight] : dic) sum += weight;
    int r = Engine::Random::Range(0, sum);
    for (const auto& [row, weight] : dic) {
        r -= weight;
        if (r <= 0) return FollowerData{row->id, level, 0};
    }
    return FollowerData{dic.front().first->id, level, 0};
}

}  // namespace Components::Manager
