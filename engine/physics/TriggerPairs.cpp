#include "engine/physics/TriggerPairs.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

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

/// The fixture's bounding box at its body's pose now (the broad phase keeps enlarged, swept ones).
b2AABB BoxOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

/// The largest distance of b's vertices beyond one of a's edges (negative: the deepest is inside
/// all of them).
float Separation(const b2PolygonShape& a, const b2Transform& placeA, const b2PolygonShape& b,
                 const b2Transform& placeB) {
    const b2Transform bInA = b2MulT(placeA, placeB);
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (int j = 0; j < b.m_count; ++j) vertices[j] = b2Mul(bInA, b.m_vertices[j]);
    float most = -FLT_MAX;
    for (int i = 0; i < a.m_count; ++i) {
        float least = FLT_MAX;
        for (int j = 0; j < b.m_count; ++j)
            least = std::min(least, b2Dot(a.m_normals[i], vertices[j] - a.m_vertices[i]));
        most = std::max(most, least);
    }
    return most;
}

/// A polygon with its edges along the world's axes: a rectangle its bounding box holds exactly.
bool Upright(const b2Shape& shape, const b2Transform& place) {
    if (shape.GetType() != b2Shape::e_polygon || place.q.s != 0.0f) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    if (polygon.m_count != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (polygon.m_normals[i].x != 0.0f && polygon.m_normals[i].y != 0.0f) return false;
    return true;
}

/// How far apart two polygons stand along the normals of `edges`' edges, the skins left out: the
/// bounding boxes tell it for an upright one.
float Separation(const b2Fixture& edges, const b2AABB& edgesBox, const b2Fixture& other,
                 const b2AABB& otherBox) {
    const b2Shape& shape = *edges.GetShape();
    const b2Transform& place = edges.GetBody()->GetTransform();
    if (!Upright(shape, place))
        return Separation(static_cast<const b2PolygonShape&>(shape), place,
                          static_cast<const b2PolygonShape&>(*other.GetShape()),
                          other.GetBody()->GetTransform());
    const float alongX = std::max(otherBox.lowerBound.x - edgesBox.upperBound.x,
                                  edgesBox.lowerBound.x - otherBox.upperBound.x);
    const float alongY = std::max(otherBox.lowerBound.y - edgesBox.upperBound.y,
                                  edgesBox.lowerBound.y - otherBox.upperBound.y);
    return std::max(alongX, alongY) + shape.m_radius + other.GetShape()->m_radius;
}

/// Whether two fixtures' shapes, with bounding boxes `boxA` and `boxB` at their bodies' poses,
/// touch as b2TestOverlap answers. Two polygons are convex: an edge that the other lies beyond by
/// more than both skins keeps them apart, and when no edge of either has the other beyond it, they
/// overlap. Only pairs near those bounds (within float error) need the distance algorithm.
bool Touch(const b2Fixture& a, const b2AABB& boxA, const b2Fixture& b, const b2AABB& boxB) {
    const b2Shape& shapeA = *a.GetShape();
    const b2Shape& shapeB = *b.GetShape();
    const b2Transform& placeA = a.GetBody()->GetTransform();
    const b2Transform& placeB = b.GetBody()->GetTransform();
    if (shapeA.GetType() == b2Shape::e_polygon && shapeB.GetType() == b2Shape::e_polygon) {
        constexpr float kSure = 1e-3f;  // units: far beyond float error at the battle's sizes
        const float apart = std::max(Separation(a, boxA, b, boxB), Separation(b, boxB, a, boxA));
        if (apart > shapeA.m_radius + shapeB.m_radius + kSure) return false;
        if (apart < -kSure) return true;
    }
    return b2TestOverlap(&shapeA, 0, &shapeB, 0, placeA, placeB);
}

/// The body did not move by itself in the step and was not placed in it.
bool Still(const b2Body& body, std::uint64_t step) {
    return body.GetType() != b2_dynamicBody && body.GetLinearVelocity() == b2Vec2_zero &&
           body.GetAngularVelocity() == 0.0f && const_cast<b2Body&>(body).GetUserData().pointer != step;
}

/// The overlaps of one trigger among the broad phase's candidates.
template <class Candidate>
class FindOverlaps final : public b2QueryCallback {
public:
    FindOverlaps(Collider2D& self, const b2Fixture& fixture, const b2AABB& box, std::uint64_t step,
                 std::vector<Candidate>& out)
        : self(self),
          fixture(fixture),
          box(box),
          step(step),
          selfStill(Still(*fixture.GetBody(), step)),
          out(out) {}

    bool ReportFixture(b2Fixture* candidate) override {
        const b2Body& body = *fixture.GetBody();
        const b2Body& other = *candidate->GetBody();
        if (&body == &other) return true;
        if (body.GetType() == b2_staticBody && other.GetType() == b2_staticBody) return true;
        if (!Meet(fixture, *candidate)) return true;
        Collider2D& collider = ColliderOf(*candidate);
        // Two triggers find each other; the one with the lower id keeps the pair.
        if (candidate->IsSensor() && collider.GetInstanceID() < self.GetInstanceID()) return true;
        // Neither has moved: the shapes answer as they did at the last step.
        if (selfStill && Still(other, step)) {
            out.push_back({&collider, true});
            return true;
        }
        const b2AABB otherBox = BoxOf(*candidate);
        if (!b2TestOverlap(box, otherBox)) return true;
        if (!Touch(fixture, box, *candidate, otherBox)) return true;
        out.push_back({&collider, false});
        return true;
    }

private:
    Collider2D& self;
    const b2Fixture& fixture;
    const b2AABB& box;
    std::uint64_t step;
    bool selfStill;
    std::vector<Candidate>& out;
};

/// The behaviours of the object but for its bodies and colliders, which hear nothing of triggers.
void CollectBehaviours(const GameObject& object, std::vector<Ref<Behaviour>>& out) {
    for (const auto& component : object.Components()) {
        Component* raw = component.get();
        if (dynamic_cast<Collider2D*>(raw) || dynamic_cast<Rigidbody2D*>(raw)) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) out.emplace_back(behaviour);
    }
}

}  // namespace

void TriggerPairs::MarkPlaced(b2Body& body, std::uint64_t step) { body.GetUserData().pointer = step; }

bool TriggerPairs::Overlapped(std::uint64_t key) const {
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                     [](const Pair& pair, std::uint64_t k) { return pair.key < k; });
    return it != pairs.end() && it->key == key;
}

void TriggerPairs::Collect(const b2World& world, const std::vector<Collider2D*>& colliders,
                           std::uint64_t step) {
    found.clear();
    for (Collider2D* self : colliders) {
        const b2Fixture* fixture = self->fixture;
        if (!fixture || !fixture->IsSensor()) continue;
        const b2AABB box = BoxOf(*fixture);
        overlaps.clear();
        FindOverlaps<Candidate> query(*self, *fixture, box, step, overlaps);
        world.QueryAABB(&query, box);
        for (const auto& [other, still] : overlaps) {
            const std::uint64_t key = KeyOf(self->GetInstanceID(), other->GetInstanceID());
            if (still && !Overlapped(key)) continue;
            const bool selfFirst = self->GetInstanceID() < other->GetInstanceID();
            found.push_back({key, selfFirst ? self : other, selfFirst ? other : self, 0, false});
        }
    }
    // Matched with the last step's pairs in key order; the notices go out in the order found.
    order.resize(found.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t x, std::uint32_t y) { return found[x].key < found[y].key; });
    next.clear();
    ended.clear();
    events.clear();
    exits.clear();
    auto old = pairs.begin();
    const auto endAll = [&](std::uint64_t below) {
        for (; old != pairs.end() && old->key < below; ++old) {
            ended.push_back(std::move(*old));
            Queue(Phase::Exit, static_cast<std::uint32_t>(ended.size() - 1), ended.back());
        }
    };
    for (const std::uint32_t i : order) {
        Found& now = found[i];
        endAll(now.key);
        now.isNew = old == pairs.end() || old->key != now.key;
        now.index = static_cast<std::uint32_t>(next.size());
        if (now.isNew) {
            next.push_back({now.key, now.a, now.b});
        } else {
            next.push_back(std::move(*old++));
        }
    }
    endAll(UINT64_MAX);
    pairs.swap(next);
    for (const Found& now : found) {
        if (now.isNew) Queue(Phase::Enter, now.index, pairs[now.index]);
        Queue(Phase::Stay, now.index, pairs[now.index]);
    }
    events.insert(events.end(), exits.begin(), exits.end());
}

void TriggerPairs::Queue(Phase phase, std::uint32_t index, const Pair& pair) {
    for (const bool toA : {true, false}) {
        Collider2D* self = (toA ? pair.a : pair.b).get();
        if (phase == Phase::Exit) {
            exits.push_back({phase, index, toA});
            continue;
        }
        Refresh(*self);
        if (phase != Phase::Stay || self->listensForStay) events.push_back({phase, index, toA});
    }
}

void TriggerPairs::Refresh(Collider2D& collider) {
    const GameObject* object = collider.gameObject();
    const Rigidbody2D* body = collider.fixtureShape.owner;
    const GameObject* bodyObject = body && body->gameObject() != object ? body->gameObject() : nullptr;
    const std::uint64_t bodyStamp = bodyObject ? bodyObject->componentsStamp() : 0;
    if (collider.receiversStamp == object->componentsStamp() && collider.receiversBodyStamp == bodyStamp)
        return;
    collider.triggerReceivers.clear();
    CollectBehaviours(*object, collider.triggerReceivers);
    if (bodyObject) CollectBehaviours(*bodyObject, collider.triggerReceivers);
    collider.receiversStamp = object->componentsStamp();
    collider.receiversBodyStamp = bodyStamp;
    collider.listensForStay = AnyListensForStay(collider);
}

bool TriggerPairs::AnyListensForStay(const Collider2D& collider) {
    const auto& all = collider.triggerReceivers;
    return std::any_of(all.begin(), all.end(), [](const Ref<Behaviour>& receiver) {
        return receiver && receiver->listensForTriggerStay;
    });
}

void TriggerPairs::Deliver() {
    for (const Event& event : events) {
        const Pair& pair = (event.phase == Phase::Exit ? ended : pairs)[event.pair];
        const Ref<Collider2D>& self = event.toA ? pair.a : pair.b;
        const Ref<Collider2D>& other = event.toA ? pair.b : pair.a;
        const Collider2D* receiving = self.get();
        if (!receiving || receiving->registryIndex < 0) continue;
        const Collider2D* touched = other.get();
        if (event.phase != Phase::Exit && (!touched || touched->registryIndex < 0)) continue;
        Notify(event.phase, self, other);
    }
    events.clear();
}

void TriggerPairs::Notify(Phase phase, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    // By index, reading `self` again each time: a callback may free it and its list (a scene load),
    // and the other collider and the other receivers with it.
    const std::size_t count = self->triggerReceivers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Collider2D* receiving = self.get();
        if (!receiving) return;
        Behaviour* receiver = receiving->triggerReceivers[i].get();
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        if (phase == Phase::Stay && !receiver->listensForTriggerStay) continue;
        Collider2D* touched = other.get();
        if (phase != Phase::Exit && !touched) return;
        Guard(kNames[static_cast<int>(phase)], receiver->name(), [&] {
            switch (phase) {
                case Phase::Enter:
                    receiver->OnTriggerEnter2D(touched);
                    break;
                case Phase::Stay:
                    receiver->OnTriggerStay2D(touched);
                    break;
                case Phase::Exit:
                    receiver->OnTriggerExit2D(touched);
                    break;
            }
        });
    }
    // A receiver that ignores stays has just shown it.
    if (Collider2D* receiving = self.get(); receiving && phase == Phase::Stay)
        receiving->listensForStay = AnyListensForStay(*receiving);
}

}  // namespace Engine
