/*
 * Fires the turret in a loop of cooldown, attack animation and shot. Update looks for a target and
 * counts the cooldown down while no attack runs; TryAttack remembers the target and starts the
 * animation, whose event then calls Attack to launch the bullet. isAttacking links the two halves:
 * it is raised with the animation and lowered only by the shot, so the attack animation must carry
 * the event.
 */
#include "game/Components/FightPlayer.h"

#include <glm/geometric.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Time.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/Town.h"

namespace Components {
namespace {

// Looked up again for every shot, so a changed attack level counts from the next shot on.
const Configs::PlayerAttackConfig& AttackLevel() {
    Manager::MainController* root = Manager::MainController::Instance();
    return root->ConfigManager()->playerConfigs->Get(root->Player()->AttackLevel)->attackConfig;
}

}  // namespace

void FightPlayer::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    spine = GetComponent<Engine::SkeletonAnimation>();
    bullet = rc->GetComponent<Bullet::SingleBullet>(Key::Bullet);
    spine->state().onEvent.Subscribe(
        this, [this](Engine::TrackEntry& t, const Engine::AnimationEvent& e) { AttackEvent(t, e); });
}

void FightPlayer::Update() {
    if (isAttacking) return;
    CheckAttack();
    // The cooldown stands still during the animation, so the time between shots is 1 / attackSpeed
    // plus the animation's lead-in to its event.
    attackTimer -= Engine::Time::deltaTime();
}

void FightPlayer::CheckAttack() {
    const auto manager = Manager::FightManager::Instance();
    Followers::Follower* nearest = manager->GetClosestFollower(transform(), true);
    TryAttack(nearest ? nearest->transform() : manager->EnemyTown()->transform());
}

void FightPlayer::TryAttack(Engine::Transform* target) {
    if (attackTimer > 0.0f) return;
    attackTarget = target;
    isAttacking = true;
    spine->state().SetAnimation(0, Anim::Attack, false);
}

void FightPlayer::AttackEvent(Engine::TrackEntry& /*t*/, const Engine::AnimationEvent& e) {
    if (e.name == Anim::AttackEvent) Attack();
}

void FightPlayer::Attack() {
    Bullet::SingleBullet* shot =
        Instantiate(bullet.get(), Manager::FightManager::Instance()->BulletContent(), true);
    const glm::vec3 p = GetShootPoint();
    shot->transform()->SetPosition(p);
    const Configs::PlayerAttackConfig& level = AttackLevel();
    // The target was chosen when the animation began and may be gone by the event. The clone is
    // then discarded, yet the cooldown below still starts.
    if (attackTarget) {
        const glm::vec3 d = attackTarget->position() - p;
        const float length = glm::length(d);
        const glm::vec3 dir = length > 1e-5f ? d / length : glm::vec3(0.0f);
        shot->SetData(Bullet::BulletData{static_cast<float>(level.attack), 99.0f, true}, dir);
    } else {
        Destroy(shot->gameObject());
    }
    isAttacking = false;
    // An attackSpeed of 2 gives a pause of 0.5 s.
    attackTimer = 1.0f / level.attackSpeed;
}

glm::vec3 FightPlayer::GetShootPoint() { return spine->GetBoneWorldPosition(Anim::AttackBone); }

}  // namespace Components
