/*
 * Plays a strike animation on top of a target and turns its attack events into short damage
 * windows. SetData places the object and starts the animation routine; the event handler
 * subscribed in Awake raises isDamage through DoDamage, and the trigger callback ignores contacts
 * while that flag is down.
 */
#include "game/Components/Bullet/SpineBullet.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/anim/AnimationEvent.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Helper/AnimationHelper.h"

namespace Components::Bullet {

void SpineBullet::Awake() {
    spine = GetComponentInChildren<Engine::SkeletonAnimation>();
    spine->state().onEvent.Subscribe(
        this, [this](Engine::TrackEntry& entry, const Engine::AnimationEvent& e) { DamageEvent(entry, e); });
}

void SpineBullet::SetData(const Followers::Follower& attacker, Engine::Transform* target, glm::vec3 dir) {
    CopyStats(attacker);
    // The half turn is added to the angle of dir: (1, 0) gives 0 + 180 = 180 degrees, (0, 1) gives
    // 90 + 180 = 270.
    const float theta = glm::degrees(std::atan2(dir.y, dir.x)) + 180.0f;
    transform()->SetEulerAngles({IsPlayer ? -180.0f : 0.0f, 0.0f, theta});
    transform()->SetPosition(target->position());
    StartCoroutine(PlayAnim());
}

Engine::Routine SpineBullet::PlayAnim() {
    co_yield Helper::AnimationHelper::WaitAnimEnd(spine.get(), Anim::Strike);
    Destroy(gameObject());
}

void SpineBullet::DamageEvent(Engine::TrackEntry& /*entry*/, const Engine::AnimationEvent& e) {
    if (e.name == Anim::AttackEvent) StartCoroutine(DoDamage());
}

Engine::Routine SpineBullet::DoDamage() {
    isDamage = true;
    // The flag has to stay up across this yield; without it the window would close before a
    // trigger callback could see it.
    co_yield nullptr;
    isDamage = false;
}

void SpineBullet::OnTriggerStay2D(Engine::Collider2D* other) {
    if (!isDamage) return;
    if (Hit(other, false)) Destroy(gameObject());
}

}  // namespace Components::Bullet
