#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/Components/Followers/FollowerCurState.h"
#include "game/Components/Manager/FollowerData.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Engine {
class TrackEntry;
struct AnimationEvent;
}  // namespace Engine

namespace Components::Followers {

/// Every fighter of the battle, on either side: it targets the nearest enemy follower or the
/// opposing town each frame, walks there with an anti-stuck check, attacks in cycles timed to its
/// attack speed (the kind's shot leaves at the "Attack" event), takes damage, dies and, on the
/// enemy's side, drops its loot.
class Follower : public Engine::Behaviour {
public:
    /// The keys of a follower template's collector, and the children of its health bar.
    struct Key {
        static constexpr const char* HpBar = "HpBar";
        static constexpr const char* Spine = "Spine";
        static constexpr const char* Fill = "Fill";
        static constexpr const char* Level = "Level";
    };
    /// The skeleton's animations, event and bone.
    struct Anim {
        static constexpr const char* Attack = "attack";
        static constexpr const char* Walk = "walk";
        static constexpr const char* Die = "die";
        static constexpr const char* AttackEvent = "Attack";
        static constexpr const char* AttackBone = "Attack";
    };

    /// The kind's bullet template, cloned by every shot (set in the template).
    Engine::Ref<Engine::GameObject> bullet;
    /// The live stats; made by Init.
    FollowerCurState CurStateData;

    /// The follower's skeleton.
    [[nodiscard]] Engine::SkeletonAnimation* Spine() const noexcept { return spine.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Sets up the stats at the data's level, the side's facing and the health bar.
    void Init(const Manager::FollowerData& data, bool isPlayer);
    /// Loses `damage` health; at 0 the follower dies.
    void TakeDamage(float damage);

protected:
    enum class State { Invalid = 0, Move = 1, Attack = 2, Dead = 3 };

    Follower() = default;
    Follower(const Follower& other) = default;

    /// The kind's shot at the target of the moment (null when it is gone).
    virtual void Attack(Engine::Transform* target) = 0;
    /// World position of the skeleton's bone "Attack".
    [[nodiscard]] glm::vec3 GetShootPoint();
    /// A clone of the bullet template under the battle's bullet container (moved to the shoot
    /// point when `placeAtShootPoint`), or null, the clone gone, when it lacks a B or the target is
    /// gone. `dir` becomes the unit direction from the shoot point to the target (zero when they meet).
    template <class B>
    B* AimBullet(Engine::Transform* target, bool placeAtShootPoint, glm::vec3& dir);

    /// The straight shot: a SingleBullet from the bone "Attack" toward the target.
    void ShootStraight(Engine::Transform* target);
    /// A follower of kind `id` at this one's level and side, 0.5 above (`isUp`) or below this one.
    Follower* SummonBeside(const std::string& id, bool isUp);

    void CheckState();
    void DoStateAnim();

    Engine::Ref<Orvane::Tool::ReferenceCollector> Rc;
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
    Engine::Ref<Engine::Image> HpBar;
    Engine::Ref<Engine::Transform> AttackTarget;
    State CurState = State::Invalid;
    State LastState = State::Invalid;
    bool NeedFixMove = false;
    int FixMoveY = 1;

private:
    /// The bullet clone of AimBullet, or null when the target is gone.
    Engine::GameObject* CloneBullet(Engine::Transform* target, bool placeAtShootPoint, glm::vec3& dir);
    void Move(Engine::Transform* target);
    void ChangeState(State state);
    void UpdateHp();
    void AttackEvent(Engine::TrackEntry& entry, const Engine::AnimationEvent& e);
    Engine::Routine DoAttack();
    Engine::Routine CheckPos();
    Engine::Routine PlayDeadAnim();

    static constexpr Engine::Color colorRed = Engine::Color::FromRGBA32(0xCA2150FF);
    static constexpr Engine::Color colorGreen = Engine::Color::FromRGBA32(0x4FB480FF);

    Engine::Ref<Engine::SkeletonAnimation> spine;
    Engine::Ref<Engine::BoxCollider2D> box;
    bool isAttacking = false;
};

template <class B>
B* Follower::AimBullet(Engine::Transform* target, bool placeAtShootPoint, glm::vec3& dir) {
    Engine::GameObject* clone = CloneBullet(target, placeAtShootPoint, dir);
    if (!clone) return nullptr;
    B* shot = clone->GetComponent<B>();
    if (!shot) Destroy(clone);
    return shot;
}

}  // namespace Components::Followers
