#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "game/Components/Bullet/Bullet.h"

namespace Engine {
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

namespace Components::Bullet {

/// An animated strike placed on its target: it deals damage only in the one-frame window each
/// "Attack" event of its animation opens, and ends with the animation or its first hit.
class SpineBullet : public Bullet {
public:
    /// The strike's animation and the event that opens its damage window.
    struct Anim {
        static constexpr const char* Strike = "animation";
        static constexpr const char* AttackEvent = "Attack";
    };

    /// A follower's strike on `target`, turned along `dir`.
    void SetData(const Followers::Follower& attacker, Engine::Transform* target, glm::vec3 dir);

    void Awake() override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;

private:
    void DamageEvent(Engine::TrackEntry& entry, const Engine::AnimationEvent& e);
    Engine::Routine PlayAnim();
    Engine::Routine DoDamage();

    bool isDamage = false;
    Engine::Ref<Engine::SkeletonAnimation> spine;
};

}  // namespace Components::Bullet
