// Frame cost of a battle that holds still: N followers a side, one of each of the five kinds in
// turn, packed in two facing blocks in the middle of the field. Nobody dies (health out of reach),
// nobody splits (the water ghosts' splitting is off, the ghost brides' minions are taken off the
// field outside the timing as they come), the towns do not fall; each run warms up for 5 s of play
// and then measures a fixed window of 10 s, so every size measures the same stretch of the same
// kind of fight.
//
// BM_BattleFrame: update, routines, physics and contacts, no drawing (aims: 0.6 ms at 100 a side,
// 1.5 ms at 200 a side). BM_BareWorld: the battle's Box2D world after the warm-up, copied body for
// body (shapes, sensors, filters, settings) into a world of its own and stepped as the battle steps
// it, with nothing of the engine around it; at the same size, BM_BattleFrame / BM_BareWorld is the
// engine's overhead (aim: at most 4 at 100 a side). BM_BattleFrameDrawn adds the software drawing at
// 1080 x 1920.
//
// Counters, sampled every second of the window: followers, bullets, bodies (Box2D bodies), contacts
// (the pairs Box2D keeps) and touching (solid contacts touching plus trigger pairs overlapping).
// The machine's other work makes single runs noisy: time with --benchmark_repetitions=5 and read
// the medians. For instruction counts, run one repetition under callgrind with
// --toggle-collect='*MeasuredFrame*' (or '*BareFrame*') and divide by the window of 600 frames.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Followers/GuiXinNiang.h"
#include "game/Components/Followers/PenetrateFollower.h"
#include "game/Components/Followers/ShuiGui.h"
#include "game/Components/Followers/SingleFollower.h"
#include "game/Components/Followers/SpineFollower.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Configs/Constant.h"

using namespace Engine;
using Components::Followers::Follower;
using Components::Manager::FightManager;

namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kWindowFrames = 600;
constexpr int kSampleEvery = 60;
constexpr float kOutOfReach = 1e9f;

/// The first row of the follower table for each of the five kinds, in a fixed order.
std::vector<const Configs::FollowerConfig*> OneRowPerKind(const std::vector<Configs::FollowerConfig>& rows) {
    using namespace Components::Followers;
    const auto first = [&rows](auto isKind) -> const Configs::FollowerConfig* {
        for (const Configs::FollowerConfig& row : rows)
            if (isKind(*row.prefab)) return &row;
        return nullptr;
    };
    return {first([](const GameObject& t) { return t.GetComponent<SingleFollower>() != nullptr; }),
            first([](const GameObject& t) { return t.GetComponent<PenetrateFollower>() != nullptr; }),
            first([](const GameObject& t) { return t.GetComponent<SpineFollower>() != nullptr; }),
            first([](const GameObject& t) { return t.GetComponent<GuiXinNiang>() != nullptr; }),
            first([](const GameObject& t) { return t.GetComponent<ShuiGui>() != nullptr; })};
}

/// Touching solid contacts of a world, not counting sensor contacts.
int TouchingSolids(const b2World& world) {
    int touching = 0;
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching() && !c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor()) ++touching;
    return touching;
}

/// Sums of the sampled counts, reported as averages.
struct Samples {
    int count = 0;
    double followers = 0, bullets = 0, bodies = 0, contacts = 0, touching = 0;

    void Report(benchmark::State& state) const {
        const double n = count > 0 ? count : 1;
        if (followers > 0) {  // the bare world has bodies only
            state.counters["followers"] = followers / n;
            state.counters["bullets"] = bullets / n;
        }
        state.counters["bodies"] = bodies / n;
        state.counters["contacts"] = contacts / n;
        state.counters["touching"] = touching / n;
    }
};

/// A battle scene of a fresh run holding the steady fight described above, warmed up.
class SteadyBattle {
public:
    SteadyBattle(int perSide, bool drawn) {
        Screen::SetResolution(1080, 1920);
        runtime = std::make_unique<Runtime>();
        runtime->AddModule<EventSystem>();
        physics = &runtime->AddModule<PhysicsModule>();
        AudioModule::Install(*runtime, true);
        runtime->AddModule<TweenModule>();
        if (drawn) runtime->AddModule<Renderer>(SdlBackend::CreateSoftware(1080, 1920));
        Content::GameContent::Install(*runtime);
        SceneManager::LoadScene(Configs::Constant::MainSceneId);
        Components::Manager::MainController* root = Components::Manager::MainController::Instance();
        root->Player()->UpdatePlayerInfo();
        Components::Manager::GameManager* run = root->GameManager();
        run->StartGame();
        while (SceneManager::GetActiveScene().buildIndex != Configs::Constant::RoadSceneId) runtime->Step();
        run->ToNextStage(true);
        while (SceneManager::GetActiveScene().buildIndex != Configs::Constant::FightSceneId) runtime->Step();
        runtime->Step();
        manager = FightManager::Instance();
        manager->StopAllCoroutines();  // no intro, no timed summons: the field holds what we put there
        manager->EnemyTownHealth = kOutOfReach;
        run->FightHealth = kOutOfReach;
        const auto kinds = OneRowPerKind(root->ConfigManager()->followerConfigs->configs);
        for (int side = 0; side < 2; ++side) {
            const bool isPlayer = side == 0;
            for (int i = 0; i < perSide; ++i) {
                const Configs::FollowerConfig& row = *kinds[static_cast<std::size_t>(i) % kinds.size()];
                Follower* follower = manager->CallFollower({row.id, 1, 0}, isPlayer);
                const float column = static_cast<float>(i % 10) * 0.3f;
                const float line = static_cast<float>(i / 10) * 0.25f;
                follower->transform()->SetPosition(
                    {isPlayer ? -0.4f - column : 0.4f + column, -3.0f + line, 0.0f});
                follower->CurStateData.MaxHealth = follower->CurStateData.CurHealth = kOutOfReach;
                if (auto* water = follower->GetComponent<Components::Followers::ShuiGui>())
                    water->canSplit = false;
                fielded.insert(follower->gameObject()->GetInstanceID());
            }
        }
        content = manager->FollowerContent();
        for (int i = 0; i < kWarmUpFrames; ++i) Frame(nullptr);
    }

    /// One frame of the fight; with `state` (a measured frame), the minions' removal is left out
    /// of the timing.
    void Frame(benchmark::State* state) {
        if (state) {
            MeasuredFrame(*runtime);
        } else {
            runtime->Step();
        }
        if (content->childCount() > static_cast<int>(fielded.size())) {
            if (state) state->PauseTiming();
            TakeOffMinions();
            if (state) state->ResumeTiming();
        }
    }

    void Sample(Samples& samples) const {
        const b2World& world = physics->box2dWorld();
        ++samples.count;
        samples.followers += static_cast<double>(fielded.size());
        samples.bullets += static_cast<double>(manager->BulletContent()->childCount());
        samples.bodies += static_cast<double>(world.GetBodyCount());
        samples.contacts += static_cast<double>(world.GetContactCount());
        samples.touching +=
            static_cast<double>(TouchingSolids(world)) + static_cast<double>(physics->triggerPairCount());
    }

    [[nodiscard]] const b2World& world() const { return physics->box2dWorld(); }

private:
    [[gnu::noinline]] static void MeasuredFrame(Runtime& runtime) { runtime.Step(); }

    void TakeOffMinions() {
        for (int i = 0; i < content->childCount(); ++i) {
            GameObject* child = content->GetChild(i)->gameObject();
            if (fielded.count(child->GetInstanceID()) || child->IsDestroyPending()) continue;
            if (auto* minion = child->GetComponent<Follower>()) manager->RemoveFollower(minion);
            Object::Destroy(child);
        }
    }

    std::unique_ptr<Runtime> runtime;
    PhysicsModule* physics = nullptr;
    FightManager* manager = nullptr;
    Transform* content = nullptr;
    std::unordered_set<int> fielded;  // instance ids of the followers placed at the start
};

void BM_BattleFrame(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)), false);
    Samples samples;
    int frame = 0;
    for (auto _ : state) {
        battle.Frame(&state);
        if (++frame % kSampleEvery == 0) {
            state.PauseTiming();
            battle.Sample(samples);
            state.ResumeTiming();
        }
    }
    samples.Report(state);
}
BENCHMARK(BM_BattleFrame)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(kWindowFrames)
    ->Unit(benchmark::kMillisecond);

/// A copy of `from` in `to`: every body with its pose, velocity and mass, every fixture with its
/// shape, sensor flag, filter and material, and the world's own settings.
void CopyWorld(const b2World& from, b2World& to) {
    to.SetAllowSleeping(from.GetAllowSleeping());
    to.SetContinuousPhysics(from.GetContinuousPhysics());
    to.SetGravity(from.GetGravity());
    for (const b2Body* source = from.GetBodyList(); source; source = source->GetNext()) {
        b2BodyDef def;
        def.type = source->GetType();
        def.position = source->GetPosition();
        def.angle = source->GetAngle();
        def.linearVelocity = source->GetLinearVelocity();
        def.angularVelocity = source->GetAngularVelocity();
        def.fixedRotation = source->IsFixedRotation();
        def.gravityScale = source->GetGravityScale();
        def.bullet = source->IsBullet();
        b2Body* body = to.CreateBody(&def);
        for (const b2Fixture* f = source->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            source->GetMassData(&mass);
            body->SetMassData(&mass);
        }
    }
}

/// The bare copy stepped like the battle: physics steps of Time::fixedDeltaTime() as frames of
/// 1/60 s come due, the walkers' velocities set again before each step as the followers set them
/// each frame, and each shot put back where it started once it has flown 1 unit, as shots end at
/// their first hit and new ones leave.
class BareWorld {
public:
    explicit BareWorld(const b2World& battle) : world(b2Vec2(0.0f, 0.0f)) {
        CopyWorld(battle, world);
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_staticBody) continue;
            const bool shot = body->GetFixtureList() && body->GetFixtureList()->IsSensor();
            moving.push_back({body, body->GetPosition(), body->GetLinearVelocity(), shot});
        }
    }

    [[gnu::noinline]] void BareFrame() {
        const double step = Time::fixedDeltaTime();
        accumulator += kFrameSec;
        while (accumulator + 1e-7 >= step) {
            accumulator -= step;
            for (const Moving& m : moving) m.body->SetLinearVelocity(m.velocity);
            world.Step(static_cast<float>(step), 8, 3);  // the module's iterations
            for (const Moving& m : moving)
                if (m.shot && b2DistanceSquared(m.body->GetPosition(), m.start) > 1.0f)
                    m.body->SetTransform(m.start, m.body->GetAngle());
        }
    }

    void Sample(Samples& samples) const {
        ++samples.count;
        samples.bodies += static_cast<double>(world.GetBodyCount());
        samples.contacts += static_cast<double>(world.GetContactCount());
        int touching = 0;
        for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) ++touching;
        samples.touching += touching;
    }

private:
    static constexpr double kFrameSec = 1.0 / 60.0;
    struct Moving {
        b2Body* body;
        b2Vec2 start;
        b2Vec2 velocity;
        bool shot;
    };
    b2World world;
    std::vector<Moving> moving;
    double accumulator = 0.0;
};

void BM_BareWorld(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)), false);
    BareWorld bare(battle.world());
    Samples samples;
    int frame = 0;
    for (auto _ : state) {
        bare.BareFrame();
        if (++frame % kSampleEvery == 0) {
            state.PauseTiming();
            bare.Sample(samples);
            state.ResumeTiming();
        }
    }
    samples.Report(state);
}
BENCHMARK(BM_BareWorld)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(kWindowFrames)
    ->Unit(benchmark::kMillisecond);

void BM_BattleFrameDrawn(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)), true);
    for (auto _ : state) battle.Frame(&state);
}
BENCHMARK(BM_BattleFrameDrawn)->Arg(25)->Iterations(kWindowFrames)->Unit(benchmark::kMillisecond);

}  // namespace
