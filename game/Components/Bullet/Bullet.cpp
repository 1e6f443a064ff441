#include "game/Components/Bullet/Bullet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/trigonometric.hpp>
#include <unordered_map>

#include "engine/core/PerRuntime.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Town.h"

namespace Components::Bullet {
namespace {

using Manager::MainController;

/// What a collider's object carries for the bullets, found once for each state of its components
/// and kept: in a crowd every shot enters many followers, friends among them.
struct Struck {
    std::uint64_t stamp = 0;
    Engine::Ref<Followers::Follower> follower;
    Engine::Ref<Town> town;
};

/// Struck by collider id. Entries of gone colliders read null and are dropped as the table grows.
Engine::PerRuntime<std::unordered_map<int, Struck>> struckBy;
Engine::PerRuntime<std::size_t> pruneAt{256};

const Struck& StruckOf(const Engine::Collider2D& other) {
    std::unordered_map<int, Struck>& table = *struckBy;
    if (table.size() >= *pruneAt) {
        std::erase_if(table, [](const auto& entry) { return !entry.second.follower && !entry.second.town; });
        *pruneAt = std::max<std::size_t>(256, table.size() * 2);
    }
    Struck& found = table[other.GetInstanceID()];
    if (const std::uint64_t stamp = other.gameObject()->componentsStamp(); found.stamp != stamp)
        found = {stamp, other.GetComponent<Followers::Follower>(), other.GetComponent<Town>()};
    return found;
}

/// A chance (fraction of 1) passes when chance x 100 >= a fresh draw in [0, 100): a chance of 0
/// still passes one time in a hundred.
bool Chance(float chance) { return chance * 100.0f >= static_cast<float>(Engine::Random::Range(0, 100)); }

}  // namespace

bool Bullet::IsCritical() const { return Chance(Critical); }

bool Bullet::IsMiss(const Followers::Follower& follower) { return Chance(follower.CurStateData.Dodge); }

bool Bullet::IsMissPlayer() {
    MainController* root = MainController::Instance();
    return Chance(root->ConfigManager()->playerConfigs->Get(root->Player()->HealthLevel)->healthConfig.dodge);
}

void Bullet::CopyStats(const Followers::Follower& attacker) {
    Attack = attacker.CurStateData.Attack;
    Range = attacker.CurStateData.Range;
    IsPlayer = attacker.CurStateData.IsPlayer;
    Critical = attacker.CurStateData.Critical;
}

void Bullet::Launch(glm::vec3 dir) {
    GetComponent<Engine::Rigidbody2D>()->SetVelocity({dir.x * Speed, dir.y * Speed});
    transform()->SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(dir.y, dir.x)) + 180.0f});
}

float Bullet::Fly() {
    LifeDis += Engine::Time::deltaTime() * Speed;
    return LifeDis;
}

bool Bullet::Hit(const Engine::Collider2D* other, bool isMelee) {
    // A shot used up by a hit goes at the end of the frame; until then it may still enter others
    // (two followers in one step), and it must not hurt them.
    if (gameObject()->IsDestroyPending()) return false;
    const Struck& struck = StruckOf(*other);
    Followers::Follower* follower = struck.follower.get();
    Town* town = struck.town.get();
    if (!follower && !town) return false;
    // Rolled before the side test: a friend's contact spends a draw too.
    const bool crit = IsCritical();
    const float damage = crit ? Attack * 2.0f : Attack;
    MainController* root = MainController::Instance();
    Manager::GameManager* run = root->GameManager();
    const auto at = [other] { return other->transform()->position(); };  // only for the marks
    if (follower && follower->CurStateData.IsPlayer != IsPlayer) {
        if (isMelee && follower->CurStateData.IsFlyer) return false;
        if (IsMiss(*follower)) {
            run->ShowMiss(at());
            return false;
        }
        root->AudioManager()->PlaySound(Manager::SoundType::Hit);
        if (crit) run->ShowCritical(at());
        follower->TakeDamage(damage);
        return true;
    }
    if (town && town->isPlayer != IsPlayer) {
        if (crit) run->ShowCritical(at());
        root->AudioManager()->PlaySound(Manager::SoundType::Hit);
        town->TakeDamage(damage);
        return true;
    }
    return false;
}

}  // namespace Components::Bullet
