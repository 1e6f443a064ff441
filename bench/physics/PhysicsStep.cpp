// Cost of one physics step in a crowded battle: dynamic bodies all walking toward the middle and
// pushing each other, with trigger sensors among them (followers' circles meeting, strikes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

void PhysicsStepWithPushingBodiesAndSensors(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& physics = runtime.AddModule<Engine::PhysicsModule>();
    const auto bodyCount = static_cast<int>(state.range(0));
    const auto sensorCount = static_cast<int>(state.range(1));
    std::vector<Engine::Rigidbody2D*> bodies;
    for (int i = 0; i < bodyCount; ++i) {
        Engine::GameObject* follower = Engine::GameObject::Create("follower");
        // Twenty bodies to a row at 0.9 spacing, so the 0.8 boxes start 0.1 apart and none
        // overlap; body 25 lands at (-4.5, -3.6).
        const float x = static_cast<float>(i % 20) * 0.9f - 9.0f;
        const float y = static_cast<float>(i / 20) * 0.9f - 4.5f;
        follower->transform()->SetPosition({x, y, 0.0f});
        auto* body = follower->AddComponent<Engine::Rigidbody2D>();
        body->constraints = Engine::RigidbodyConstraints2D::FreezeRotation;
        follower->AddComponent<Engine::BoxCollider2D>()->size = {0.8f, 0.8f};
        bodies.push_back(body);
    }
    for (int i = 0; i < sensorCount; ++i) {
        Engine::GameObject* strike = Engine::GameObject::Create("strike");
        // Ten sensors to a row, 2 apart across and 1 apart up, so circles of radius 0.6 overlap
        // the ones directly above and below from the start.
        strike->transform()->SetPosition(
            {static_cast<float>(i % 10) * 2.0f - 9.0f, static_cast<float>(i / 10) - 4.5f, 0.0f});
        auto* circle = strike->AddComponent<Engine::CircleCollider2D>();
        circle->radius = 0.6f;
        circle->isTrigger = true;
    }
    runtime.Step(0.0);
    // Velocity is set afresh before each step, so pushes never wear the walk down. A body at (3,
    // 4) has length 5 and gets (-1.2, -1.6), a speed of 2; one at the middle stands still, which
    // avoids dividing by zero.
    auto walk = [&] {
        for (Engine::Rigidbody2D* body : bodies) {
            const glm::vec2 p = body->position();
            const float length = std::sqrt(p.x * p.x + p.y * p.y);
            body->SetVelocity(length > 1e-5f ? -p / length * 2.0f : glm::vec2(0.0f));
        }
    };
    for (int i = 0; i < 100; ++i) {  // let the crowd close up first
        walk();
        physics.FixedStep();
    }
    // Calls the module directly, so the rest of a frame stays out of the figure; the cheap walk
    // loop is timed with it.
    for (auto _ : state) {
        walk();
        physics.FixedStep();
    }
    state.SetItemsProcessed(state.iterations() * (bodyCount + sensorCount));
}

}  // namespace

// Each pair is bodies, then sensors; the second doubles both, showing how cost grows with the
// crowd.
BENCHMARK(PhysicsStepWithPushingBodiesAndSensors)
    ->Args({200, 100})
    ->Args({400, 200})
    ->Unit(benchmark::kMicrosecond);
