#include "engine/physics/TriggerPairs.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

class CollectFixtures final : public b2QueryCallback {
public:
    explicit CollectFixtures(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out;
};

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Each side's mask must hold a category of the other, as for solid contacts.
bool Meet(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

std::uint64_t KeyOf(int a, int b) {
    const auto low = static_cast<std::uint32_t>(a < b ? a : b);
    const auto high = static_cast<std::uint32_t>(a < b ? b : a);
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void CollectBehaviours(const GameObject& object, std::vector<Ref<Behaviour>>& out) {
    for (const auto& component : object.Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) out.emplace_back(behaviour);
}

}  // namespace

void TriggerPairs::Collect(const b2World& world, const std::vector<Collider2D*>& colliders) {
    ++step;
    CollectFixtures query(found);
    for (Collider2D* self : colliders) {
        if (!self->fixture || !self->fixture->IsSensor()) continue;
        found.clear();
        world.QueryAABB(&query, self->fixture->GetAABB(0));
        for (b2Fixture* fixture : found) Consider(*self, *fixture);
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.lastSeen == step) {
            ++it;
            continue;
        }
        Queue(Phase::Exit, it->second);
        it = pairs.erase(it);
    }
}

void TriggerPairs::Consider(Collider2D& self, b2Fixture& fixture) {
    const b2Body& bodyA = *self.fixture->GetBody();
    const b2Body& bodyB = *fixture.GetBody();
    if (&bodyA == &bodyB) return;
    if (bodyA.GetType() == b2_staticBody && bodyB.GetType() == b2_staticBody) return;
    if (!Meet(*self.fixture, fixture)) return;
    Collider2D& other = ColliderOf(fixture);
    const std::uint64_t key = KeyOf(self.GetInstanceID(), other.GetInstanceID());
    auto it = pairs.find(key);
    if (it != pairs.end() && it->second.lastSeen == step) return;  // met from the other trigger's side
    if (!b2TestOverlap(self.fixture->GetShape(), 0, fixture.GetShape(), 0, bodyA.GetTransform(),
                       bodyB.GetTransform()))
        return;
    if (it == pairs.end()) {
        const bool selfFirst = self.GetInstanceID() < other.GetInstanceID();
        it = pairs.emplace(key, Pair{selfFirst ? &self : &other, selfFirst ? &other : &self}).first;
        Queue(Phase::Enter, it->second);
    }
    it->second.lastSeen = step;
    Queue(Phase::Stay, it->second);
}

void TriggerPairs::Queue(Phase phase, const Pair& pair) {
    for (const auto& [self, other] : {std::pair{&pair.a, &pair.b}, std::pair{&pair.b, &pair.a}})
        if (phase != Phase::Stay || ListensForStay(**self)) events.push_back({phase, *self, *other});
}

const std::vector<Ref<Behaviour>>& TriggerPairs::ReceiversOf(Collider2D& collider) {
    if (collider.receiversStep != step) {
        collider.triggerReceivers.clear();
        const GameObject* object = collider.gameObject();
        CollectBehaviours(*object, collider.triggerReceivers);
        if (const Rigidbody2D* body = collider.fixtureShape.owner; body && body->gameObject() != object)
            CollectBehaviours(*body->gameObject(), collider.triggerReceivers);
        collider.receiversStep = step;
    }
    return collider.triggerReceivers;
}

bool TriggerPairs::ListensForStay(Collider2D& collider) {
    const auto& all = ReceiversOf(collider);
    return std::any_of(all.begin(), all.end(), [](const Ref<Behaviour>& receiver) {
        return receiver && receiver->listensForTriggerStay;
    });
}

void TriggerPairs::Deliver() {
    std::vector<Event> batch = std::move(events);
    events.clear();
    for (const Event& event : batch) {
        Collider2D* self = event.self.get();
        if (!self || self->registryIndex < 0) continue;
        Collider2D* other = event.other.get();
        if (event.phase != Phase::Exit && (!other || other->registryIndex < 0)) continue;
        Notify(event.phase, *self, other);
    }
}

void TriggerPairs::Notify(Phase phase, Collider2D& self, Collider2D* other) {
    // Copied: a callback may destroy `self` and its list with it.
    receivers = ReceiversOf(self);
    static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    // Held by reference: a callback may free the other receivers and the other collider (a scene load).
    const Ref<Collider2D> otherRef = other;
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        Behaviour* receiver = receivers[i].get();
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        if (phase == Phase::Stay && !receiver->listensForTriggerStay) continue;
        other = otherRef.get();
        if (phase != Phase::Exit && !other) return;
        Guard(kNames[static_cast<int>(phase)], receiver->name(), [&] {
            switch (phase) {
                case Phase::Enter:
                    receiver->OnTriggerEnter2D(other);
                    break;
                case Phase::Stay:
                    receiver->OnTriggerStay2D(other);
                    break;
                case Phase::Exit:
                    receiver->OnTriggerExit2D(other);
                    break;
            }
        });
    }
}

}  // namespace Engine
