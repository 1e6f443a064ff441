/*
 * Runs a fighter as a small state machine driven from Update: CheckState picks a target and either
 * moves toward it or enters Attack, then DoStateAnim starts the matching animation. An attack
 * cycle is a coroutine, while the shot itself leaves on the animation event, which hands
 * AttackTarget to the kind's Attack override. A second coroutine samples the position to detect a
 * blocked walk and steers Move through NeedFixMove. Health changes go through UpdateHp, which also
 * handles death.
 */
#include "game/Components/Followers/Follower.h"

#include <glm/geometric.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Random.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Text.h"
#include "game/Components/Bullet/SingleBullet.h"
#include "game/Components/Followers/FollowerStats.h"
#include "game/Components/Helper/AnimationHelper.h"
#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Town.h"

namespace Components::Followers {
namespace {

using Manager::FightManager;

// Drops z, so a difference in depth doesn't count toward range or stuck checks.
float DistanceXY(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }

/// The unit vector from `from` to `to`, or zero when they (nearly) meet.
glm::vec3 Direction(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length > 0.00001f ? d / length : glm::vec3(0.0f);
}

}  // namespace

void Follower::Awake() {
    Rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    rigidbody = GetComponent<Engine::Rigidbody2D>();
    box = GetComponent<Engine::BoxCollider2D>();
    HpBar = Rc->GetComponent<Engine::Image>(Key::HpBar);
    spine = Rc->GetComponent<Engine::SkeletonAnimation>(Key::Spine);
    spine->state().onEvent.Subscribe(
        this, [this](Engine::TrackEntry& entry, const Engine::AnimationEvent& e) { AttackEvent(entry, e); });
}

// Needs the references that Awake fills, and a data entry whose kind has a configuration, because
// Config() is dereferenced unchecked.
void Follower::Init(const Manager::FollowerData& data, bool isPlayer) {
    const Configs::FollowerConfig& config = *data.Config();
    CurStateData = FollowerCurState{};
    CurStateData.Id = config.id;
    CurStateData.Level = data.Level;
    CurStateData.CurHealth = CurStateData.MaxHealth =
        static_cast<float>(FollowerStats::HealthAt(config, data.Level));
    // Keeps the fraction of the base attack, unlike the card: 10.5 with 1.5 extra at level 3
    // fights with 13.5, while the card computes 13.
    CurStateData.Attack = config.attack + config.extraAttack * static_cast<float>(data.Level - 1);
    CurStateData.AttackSpeed = config.attackSpeed;
    CurStateData.Critical = config.critical;
    CurStateData.Dodge = config.dodge;
    CurStateData.Speed = config.speed;
    CurStateData.Range = config.range;
    CurStateData.IsPlayer = isPlayer;
    CurStateData.IsFlyer = config.isFlyer;
    // The skeletons are drawn facing the player's town; the player's side walks the other way.
    spine->transform()->SetLocalScale({isPlayer ? -1.0f : 1.0f, 1.0f, 1.0f});
    if (Engine::Transform* fill = HpBar->transform()->Find(Key::Fill))
        fill->gameObject()->GetComponent<Engine::Image>()->color = isPlayer ? colorGreen : colorRed;
    if (Engine::Transform* level = HpBar->transform()->Find(Key::Level))
        level->gameObject()->GetComponent<Engine::Text>()->text = Helper::NumberText::Of(data.Level);
    UpdateHp();
}

void Follower::Start() {
    StartCoroutine(CheckPos());
    // Picked once here, so a stuck follower sidesteps the same way at each check instead of
    // jittering up and down.
    FixMoveY = Engine::Random::Range(0, 2) == 1 ? 1 : -1;
}

void Follower::Update() {
    // Outside a battle (a template tried on its own) there is nothing to fight.
    if (CurState == State::Dead || !FightManager::Instance()) return;
    CheckState();
    DoStateAnim();
    // Freezing everything during an attack keeps neighbours from pushing the attacker around;
    // otherwise only rotation is locked. It is set after CheckState so that it matches this
    // frame's state.
    rigidbody->constraints = CurState == State::Attack ? Engine::RigidbodyConstraints2D::FreezeAll
                                                       : Engine::RigidbodyConstraints2D::FreezeRotation;
}

// A follower in range comes first, then a town in range, then the walk toward the nearest
// follower. With range 2, a follower at 5 and the town at 1.5, the town is attacked; with the town
// at 3, the fighter walks to the follower.
void Follower::CheckState() {
    FightManager* manager = FightManager::Instance();
    Follower* c = manager->GetClosestFollower(this, CurStateData.IsPlayer);
    Town* town = CurStateData.IsPlayer ? manager->EnemyTown() : manager->PlayerTown();
    const glm::vec3 own = transform()->position();
    const float dT = DistanceXY(own, town->transform()->position());
    const float range = CurStateData.Range;
    if (dT > range && !c) {
        Move(town->transform());
        return;
    }
    Engine::Transform* target = nullptr;
    if (c && DistanceXY(c->transform()->position(), own) <= range) {
        target = c->transform();
    } else if (dT <= range) {
        target = town->transform();
    } else {
        // c can't be null here: without a follower, a town out of range has already returned
        // above, and one in range took the previous branch.
        Move(c->transform());
        return;
    }
    // Renewed each frame that has a target in range, even in mid-cycle, so the event shoots at the
    // latest choice.
    AttackTarget = target;
    ChangeState(State::Attack);
}

void Follower::Move(Engine::Transform* target) {
    const float speed = CurStateData.Speed;
    if (NeedFixMove) {
        // Stuck behind others: forward and 45 degrees up or down until the next check.
        rigidbody->SetVelocity(
            {CurStateData.IsPlayer ? speed : -speed, speed * static_cast<float>(FixMoveY)});
        return;
    }
    const glm::vec3 u = Direction(transform()->position(), target->position());
    rigidbody->SetVelocity({u.x * speed, u.y * speed});
    ChangeState(State::Move);
}

void Follower::ChangeState(State state) {
    // Dead is final: later calls can't bring the follower back to moving or attacking.
    if (CurState != State::Dead) CurState = state;
}

void Follower::DoStateAnim() {
    if (CurState == State::Attack) {
        // A new cycle ends at once while one runs: only start it when none does.
        if (!isAttacking) StartCoroutine(DoAttack());
    } else if (CurState == State::Move && LastState != State::Move) {
        spine->state().SetAnimation(0, Anim::Walk, true);
    }
    // Remembering the state lets the walk loop start only on entering Move; setting it each frame
    // would keep restarting it at its first pose.
    LastState = CurState;
}

Engine::Routine Follower::DoAttack() {
    if (isAttacking) co_return;
    isAttacking = true;
    rigidbody->SetVelocity({0.0f, 0.0f});
    // "attack" is stretched or squeezed to last one attack period.
    const float duration = Helper::AnimationHelper::GetDuration(spine.get(), Anim::Attack);
    // A 1.5 s animation at 2 attacks per second has to fit into 0.5 s, so it plays at scale 3.
    spine->state().SetTimeScale(duration / (1.0f / CurStateData.AttackSpeed));
    co_yield Helper::AnimationHelper::WaitAnimEnd(spine.get(), Anim::Attack);
    // The scale belongs to the whole animation state, so leaving it would also change the pace of
    // the walk that follows.
    spine->state().SetTimeScale(1.0f);
    AttackTarget = nullptr;
    isAttacking = false;
}

void Follower::AttackEvent(Engine::TrackEntry& /*entry*/, const Engine::AnimationEvent& e) {
    if (e.name == Anim::AttackEvent) Attack(AttackTarget.get());
}

glm::vec3 Follower::GetShootPoint() { return spine->GetBoneWorldPosition(Anim::AttackBone); }

// Clones first and checks the target afterwards, destroying the clone when there is none. dir is
// written only when a clone is returned.
Engine::GameObject* Follower::CloneBullet(Engine::Transform* target, bool placeAtShootPoint, glm::vec3& dir) {
    Engine::GameObject* clone = Instantiate(bullet.get(), FightManager::Instance()->BulletContent(), true);
    const glm::vec3 p = GetShootPoint();
    if (placeAtShootPoint) clone->transform()->SetPosition(p);
    if (!target) {
        Destroy(clone);
        return nullptr;
    }
    dir = Direction(p, target->position());
    return clone;
}

void Follower::ShootStraight(Engine::Transform* target) {
    glm::vec3 dir{0.0f};
    if (auto* shot = AimBullet<Bullet::SingleBullet>(target, true, dir)) shot->SetData(*this, dir);
}

Follower* Follower::SummonBeside(const std::string& id, bool isUp) {
    const Manager::FollowerData data{id, CurStateData.Level, 0};
    Follower* summoned = FightManager::Instance()->CallFollower(data, CurStateData.IsPlayer);
    // Set after the call, so it overrides whatever position CallFollower gave the newcomer.
    summoned->transform()->SetPosition(transform()->position() + glm::vec3(0.0f, isUp ? 0.5f : -0.5f, 0.0f));
    return summoned;
}

Engine::Routine Follower::CheckPos() {
    while (true) {
        const glm::vec3 lastPos = transform()->position();
        if (CurState == State::Dead) co_return;
        co_yield Engine::WaitForSeconds(0.1f);
        // Less than 0.05 units in about 0.1 s counts as stuck, which is a pace below 0.5 units per
        // second. A kind with a lower Speed would therefore read as stuck even on open ground.
        // Attackers are excluded because they stand still on purpose.
        NeedFixMove = CurState != State::Attack && DistanceXY(transform()->position(), lastPos) < 0.05f;
    }
}

void Follower::TakeDamage(float damage) {
    CurStateData.CurHealth -= damage;
    UpdateHp();
}

// Clamps the health, redraws the bar and, at 0, carries out the death. A further hit before the
// collider is gone runs the death part again; stopping the coroutines then cancels the earlier
// death routine, so the loot isn't shown twice.
void Follower::UpdateHp() {
    if (CurStateData.CurHealth < 0.0f) CurStateData.CurHealth = 0.0f;
    if (Engine::Transform* fill = HpBar->transform()->Find(Key::Fill))
        fill->gameObject()->GetComponent<Engine::Image>()->SetFillAmount(CurStateData.CurHealth /
                                                                         CurStateData.MaxHealth);
    if (CurStateData.CurHealth > 0.0f) return;
    if (auto manager = FightManager::Instance()) manager->RemoveFollower(this);
    ChangeState(State::Dead);
    rigidbody->SetVelocity({0.0f, 0.0f});
    // The pending check avoids destroying the collider a second time when two hits land close
    // together.
    if (box && !box->IsDestroyPending()) Destroy(box.get());
    // Ends the attack cycle and the stuck check. It has to come before the next line, or it would
    // stop the death routine as well.
    StopAllCoroutines();
    StartCoroutine(PlayDeadAnim());
}

// Update returns early for the dead, so no walk or attack replaces this animation. Loot appears
// only after it ends, and the object is destroyed last because the drop still reads its position.
Engine::Routine Follower::PlayDeadAnim() {
    co_yield Helper::AnimationHelper::WaitAnimEnd(spine.get(), Anim::Die);
    if (!CurStateData.IsPlayer) {
        Manager::GameManager* run = Manager::MainController::Instance()->GameManager();
        run->ShowDrop(run->GetDrop(CurStateData.Id), transform()->position());
    }
    Destroy(gameObject());
}

}  // namespace Components::Followers
