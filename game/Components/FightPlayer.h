#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Engine {
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

namespace Components {

/// The player's turret: attacks on its own at the enemy follower nearest to it, or the enemy
/// town, with the damage and speed of the player's attack level.
class FightPlayer : public Engine::Behaviour {
public:
    /// The key of the turret's collector.
    struct Key {
        static constexpr const char* Bullet = "Bullet";
    };
    /// The skeleton's animation, event and bone.
    struct Anim {
        static constexpr const char* Attack = "attack";
        static constexpr const char* AttackEvent = "Attack";
        static constexpr const char* AttackBone = "Attack";
    };

    void Awake() override;
    void Update() override;

private:
    void CheckAttack();
    void TryAttack(Engine::Transform* target);
    void AttackEvent(Engine::TrackEntry& t, const Engine::AnimationEvent& e);
    void Attack();
    [[nodiscard]] glm::vec3 GetShootPoint();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::SkeletonAnimation> spine;
    Engine::Ref<Bullet::SingleBullet> bullet;
    Engine::Ref<Engine::Transform> attackTarget;
    float attackTimer = 2.5f;
    bool isAttacking = false;
};

}  // namespace Components
