/*
 * Keeps a Box2D world in line with the registered Rigidbody2D and Collider2D components.
 * Registration puts a component in a list; Box2D bodies and fixtures are made inside FixedStep, by
 * comparing what the components ask for now with what was last built. Bodies are synced before
 * colliders because a fixture needs its owner's body and pose, and masses follow because changing
 * fixtures resets them. After the world steps, poses flow back to the transforms and are read
 * again, so that the next step can tell a move made in code from the module's own writes.
 */
#include "engine/physics/PhysicsModule.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below this half extent (units) a shape is scaled away, e.g. while an appear tween grows it from 0.
constexpr float kMinExtent = 1e-4f;

/// Triggers are found by TriggerPairs for every body type; letting Box2D make contacts for
/// sensors as well would only spend time on pairs it cannot report in every case.
class SolidOnly final : public b2ContactFilter {
public:
    // Replaces Box2D's default filter but still ends in it, so the category and mask test
    // continues to decide for solid pairs.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

/// A dynamic body held on both axes is made kinematic, so contacts neither push it nor sink into it.
b2BodyType WantedType(const Rigidbody2D& body) {
    switch (body.bodyType) {
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Both position bits must be set: FreezePositionX alone gives 1 & 3 = 1, so the body stays
    // dynamic and HoldFrozenAxes deals with the axis, while FreezeAll gives 7 & 3 = 3 and turns it
    // kinematic.
    return HasFlag(body.constraints, RigidbodyConstraints2D::FreezePosition) ? b2_kinematicBody
                                                                             : b2_dynamicBody;
}

/// The same angle in [-pi, pi], so a turn across 0 degrees does not read as a change of shape.
float WrapAngle(float radians) { return std::remainder(radians, 2.0f * std::numbers::pi_v<float>); }

// Anything but a box counts as a circle here, and likewise in Describe and Build; a third kind
// needs a branch in all three.
const char* KindName(ColliderShape::Kind kind) {
    return kind == ColliderShape::Kind::Box ? "BoxCollider2D" : "CircleCollider2D";
}

void ReportNoModule(std::string_view kind, const Component& component) {
    Debug::LogError(
        std::string(kind) + " on '" + component.name() +
        "' is not simulated: the runtime has no PhysicsModule (add one with AddModule<PhysicsModule>())");
}

}  // namespace

// The world keeps a raw pointer to the filter. Members are destroyed in reverse order of
// declaration, so filter has to stay declared before world to outlive it.
PhysicsModule::PhysicsModule()
    : filter(std::make_unique<SolidOnly>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world->SetContactFilter(filter.get());
    // Static colliders move by teleport, which does not wake resting bodies; nothing may sleep.
    world->SetAllowSleeping(false);
}

// Defined here because the header only forward-declares the Box2D classes, and unique_ptr needs
// the complete types to delete them.
PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::Find() {
    return Runtime::Exists() ? Runtime::Current().GetModule<PhysicsModule>() : nullptr;
}

glm::vec2 PhysicsModule::gravity() const {
    const b2Vec2 g = world->GetGravity();
    return {g.x, g.y};
}

void PhysicsModule::SetGravity(glm::vec2 unitsPerSec2) { world->SetGravity(ToB2(unitsPerSec2)); }

bool PhysicsModule::continuousCollision() const { return world->GetContinuousPhysics(); }

void PhysicsModule::SetContinuousCollision(bool on) { world->SetContinuousPhysics(on); }

// ---- registration ------------------------------------------------------------------------------

void PhysicsModule::RegisterOrReport(Rigidbody2D& body) {
    // Without a module the component's module pointer stays null, which is what makes the later
    // OnDisable do nothing.
    if (PhysicsModule* module = Find()) {
        module->Register(body);
    } else {
        ReportNoModule("Rigidbody2D", body);
    }
}

void PhysicsModule::RegisterOrReport(Collider2D& collider) {
    if (PhysicsModule* module = Find()) {
        module->Register(collider);
    } else {
        ReportNoModule(KindName(collider.LocalShape().kind), collider);
    }
}

// Each item remembers its own slot, so Delist can remove it without searching. An item must not be
// enlisted twice, or the first slot would be left behind on removal.
template <class T>
void PhysicsModule::Enlist(std::vector<T*>& list, T& item) {
    item.module = this;
    item.registryIndex = static_cast<int>(list.size());
    list.push_back(&item);
}

// Fills the gap with the last item: removing slot 1 of 4 moves the item from slot 3 into slot 1
// and updates its index. List order is therefore not kept. The removed item's index is cleared
// last, because when it is itself the last item the line that updates the moved one writes to it
// too.
template <class T>
void PhysicsModule::Delist(std::vector<T*>& list, T& item) {
    const auto index = static_cast<std::size_t>(item.registryIndex);
    list[index] = list.back();
    list[index]->registryIndex = static_cast<int>(index);
    list.pop_back();
    item.registryIndex = -1;
    item.module = nullptr;
}

// No Box2D body is made yet; SyncBodies creates it at the next step, from the transform as it
// stands then.
void PhysicsModule::Register(Rigidbody2D& body) {
    Enlist(bodies, body);
    body.massDirty = true;
}

void PhysicsModule::Register(Collider2D& collider) { Enlist(colliders, collider); }

void PhysicsModule::Unregister(Rigidbody2D& body) {
    // Destroying a Box2D body frees its fixtures as well, so colliders must let go of theirs first
    // or they would keep dangling pointers. They stay registered, and SyncColliders looks for a
    // body for them again at the next step.
    for (Collider2D* collider : colliders)
        if (collider->fixtureShape.owner == &body) Drop(*collider);
    if (body.body) {
        // Has to be read while the body still exists; SyncBodies gives this velocity to the new
        // body if the component is enabled again.
        body.pendingVelocity = body.velocity();
        world->DestroyBody(body.body);
        body.body = nullptr;
    }
    Delist(bodies, body);
}

void PhysicsModule::Unregister(Collider2D& collider) {
    Drop(collider);
    Delist(colliders, collider);
}

// ---- the step ----------------------------------------------------------------------------------

void PhysicsModule::MarkPlaced(b2Body& body) const { TriggerPairs::MarkPlaced(body, steps); }

void PhysicsModule::FixedStep() {
    // Counted first, so that bodies marked as placed during this step carry the same number that
    // is passed to triggers.Collect.
    ++steps;
    SyncBodies();
    SyncColliders();
    ApplyMasses();
    // Runs after SyncBodies, so the position it records already includes any move made in code
    // since the last step.
    HoldFrozenAxes();
    world->Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    WriteBack();
    triggers.Collect(*world, colliders, steps);
    // Comes after the loops over bodies and colliders above, because a callback may enable or
    // disable components and so change those lists.
    triggers.Deliver();
}

void PhysicsModule::SyncBodies() {
    for (Rigidbody2D* rb : bodies) {
        glm::quat rotation;
        const Pose2D pose = ReadPose(*rb, rotation);
        if (!rb->body) {
            b2BodyDef def;
            def.type = WantedType(*rb);
            def.position = ToB2(pose.position);
            def.angle = pose.angleRad;
            def.linearVelocity = ToB2(rb->pendingVelocity);
            rb->body = world->CreateBody(&def);
            MarkPlaced(*rb->body);
            rb->writtenPose = pose;
            rb->writtenRotation = rotation;
            rb->writtenAngleRad = pose.angleRad;
            // An exact comparison works because WriteBack stores the pose as read back from the
            // transform, rounding included; an untouched transform gives the same numbers again.
            rb->massDirty = true;
        } else if (pose != rb->writtenPose) {  // moved in code or by a tween since the last step
            rb->body->SetTransform(ToB2(pose.position), pose.angleRad);
            MarkPlaced(*rb->body);
            rb->writtenPose = pose;
            rb->writtenRotation = rotation;
            rb->writtenAngleRad = pose.angleRad;
        }
        b2Body& body = *rb->body;
        // The type and constraints are plain fields without setters, so a change is found by
        // comparing them with the body at each step. Box2D recomputes the mass from the fixtures
        // in SetType and in SetFixedRotation, which is why both mark the mass dirty.
        if (const b2BodyType type = WantedType(*rb); body.GetType() != type) {
            body.SetType(type);
            // A body turned from static meets triggers it was never tested against as static.
            MarkPlaced(body);
            rb->massDirty = true;
        }
        if (const bool fixed = HasFlag(rb->constraints, RigidbodyConstraints2D::FreezeRotation);
            body.IsFixedRotation() != fixed) {
            body.SetFixedRotation(fixed);
            rb->massDirty = true;
        }
        body.SetGravityScale(rb->gravityScale);
    }
}

// Gives a result only for a built collider on the same object as its owner. A child collider can
// move relative to its body and a static one follows its own transform, so neither can be skipped
// on the strength of these inputs.
std::optional<ShapeInputs> PhysicsModule::InputsOnOwnBody(const Collider2D& collider) {
    const Rigidbody2D* owner = collider.fixtureShape.owner;
    const GameObject* object = collider.gameObject();
    if (!collider.fixture || !owner || owner->gameObject() != object) return std::nullopt;
    const Transform& transform = *collider.transform();
    return ShapeInputs{object->componentsStamp(), collider.LocalShape(), collider.offset,
                       transform.lossyScale(),    transform.rotation(),  collider.isTrigger,
                       collider.categoryBits,     collider.maskBits};
}

void PhysicsModule::SyncColliders() {
    for (Collider2D* collider : colliders) {
        // Most colliders sit on their own body's object and never change: no need to work out
        // their shape again each step.
        std::optional<ShapeInputs> inputs = InputsOnOwnBody(*collider);
        // The first test matters: two empty optionals compare equal, so without it a collider that
        // has no fixture yet would be skipped and never built.
        if (inputs && inputs == collider->shapeInputs) continue;
        const std::optional<FixtureShape> wanted = Describe(*collider);
        if (!wanted) {
            Drop(*collider);
            continue;
        }
        if (collider->fixture && collider->fixtureShape.SameShape(*wanted)) {
            // The shape is stored relative to the static body's frame, so a plain move needs a new
            // body transform but no new fixture.
            if (collider->staticBody && wanted->frame != collider->fixtureShape.frame) {
                collider->staticBody->SetTransform(ToB2(wanted->frame.position), wanted->frame.angleRad);
                MarkPlaced(*collider->staticBody);
                collider->fixtureShape.frame = wanted->frame;
            }
        } else {
            Drop(*collider);
            Build(*collider, *wanted);
            // The inputs taken at the top of the loop were judged by the old owner and fixture, so
            // they are taken again now that Build has set the new ones.
            inputs = InputsOnOwnBody(*collider);
        }
        collider->shapeInputs = inputs;
    }
}

// Works out the fixture the collider should have now, or none when it should take no part. An
// empty result makes SyncColliders drop the fixture, and the collider is tried again at each step,
// so it returns once the cause is gone.
std::optional<FixtureShape> PhysicsModule::Describe(Collider2D& collider) const {
    Rigidbody2D* owner = collider.attachedRigidbody();
    if (owner && !owner->body) return std::nullopt;  // its body is disabled or inactive: so is the collider
    const ColliderShape shape = collider.LocalShape();
    const bool box = shape.kind == ColliderShape::Kind::Box;
    // Written as a negated "greater than" so that NaN is rejected along with zero and negative
    // values.
    if (box ? !(shape.size.x > 0.0f && shape.size.y > 0.0f) : !(shape.radius > 0.0f)) {
        if (!collider.reportedBadShape) {
            std::ostringstream message;
            message << KindName(shape.kind) << " on '" << collider.name() << "': ";
            if (box) {
                message << "size must be positive, got (" << shape.size.x << ", " << shape.size.y << ")";
            } else {
                message << "radius must be positive, got " << shape.radius;
            }
            Debug::LogError(message.str());
        }
        // Holds back the message while the size stays bad; a good size clears the flag, so a later
        // bad one is reported again.
        collider.reportedBadShape = true;
        return std::nullopt;
    }
    collider.reportedBadShape = false;

    const Transform& transform = *collider.transform();
    const Pose2D own = Pose2D::Of(transform);
    FixtureShape built;
    built.owner = owner;
    // SyncBodies has just brought writtenPose up to date with the owner's transform, so it can
    // serve as the body's frame without another read.
    built.frame = owner ? owner->writtenPose : own;
    built.kind = shape.kind;
    built.sensor = collider.isTrigger;
    built.categoryBits = collider.categoryBits;
    built.maskBits = collider.maskBits;
    const glm::vec3 centre = transform.TransformPoint({collider.offset, 0.0f});
    // Going through world space covers colliders on the body's object and on its children alike.
    // With an unrotated body at (2, 0) and a child at (3, 1) with no offset, the centre becomes
    // (1, 1).
    built.center = built.frame.ToLocal({centre.x, centre.y});
    // A collider at 170 degrees on a body at -170 differs by 340, which wraps to -20.
    built.angleRad = WrapAngle(own.angleRad - built.frame.angleRad);
    // A mirrored object has a negative scale, but extents must be positive: size (2, 1) under
    // scale (-3, 2) gives half extents (3, 1).
    const glm::vec2 scale = glm::abs(glm::vec2(transform.lossyScale()));
    if (box) {
        built.halfExtents = shape.size * 0.5f * scale;
        if (std::min(built.halfExtents.x, built.halfExtents.y) < kMinExtent) return std::nullopt;
    } else {
        built.radius = shape.radius * std::max(scale.x, scale.y);
        if (built.radius < kMinExtent) return std::nullopt;
    }
    return built;
}

// Expects a collider without a fixture or static body, so Drop comes first; otherwise the old ones
// would be lost inside the world. When there is an owner its body exists, because Describe gives
// no shape without it.
void PhysicsModule::Build(Collider2D& collider, const FixtureShape& wanted) {
    b2Body* body = wanted.owner ? wanted.owner->body : nullptr;
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(wanted.frame.position);
        def.angle = wanted.frame.angleRad;
        body = collider.staticBody = world->CreateBody(&def);
    }
    // Both shapes are declared outside the branches because def.shape points at one of them until
    // CreateFixture has made its own copy.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (wanted.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(wanted.halfExtents.x, wanted.halfExtents.y, ToB2(wanted.center), wanted.angleRad);
        def.shape = &box;
    } else {
        circle.m_radius = wanted.radius;
        circle.m_p = ToB2(wanted.center);
        def.shape = &circle;
    }
    def.isSensor = wanted.sensor;
    def.filter.categoryBits = wanted.categoryBits;
    def.filter.maskBits = wanted.maskBits;
    def.density = wanted.sensor ? 0.0f : 1.0f;  // a trigger must not shift its body's centre of mass
    def.friction = 0.0f;                        // top-down bodies slide past each other
    // Leads from a Box2D fixture back to its collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixture = body->CreateFixture(&def);
    MarkPlaced(*body);
    collider.fixtureShape = wanted;
    // Adding a fixture with density makes Box2D recompute the body's mass, replacing the one set
    // by ApplyMasses.
    if (wanted.owner) wanted.owner->massDirty = true;
}

// Does nothing harmful to a collider that was never built, so callers need not check. Destroying a
// static body takes its fixture along, hence the either-or. Clearing fixtureShape also forgets the
// owner, which may itself be about to leave.
void PhysicsModule::Drop(Collider2D& collider) {
    if (collider.staticBody) {
        world->DestroyBody(collider.staticBody);
        collider.staticBody = nullptr;
    } else if (collider.fixture) {
        collider.fixture->GetBody()->DestroyFixture(collider.fixture);
        if (collider.fixtureShape.owner) collider.fixtureShape.owner->massDirty = true;
    }
    collider.fixture = nullptr;
    collider.fixtureShape = {};
    collider.shapeInputs.reset();
}

void PhysicsModule::ApplyMasses() {
    for (Rigidbody2D* rb : bodies) {
        // SyncBodies has given each registered body its Box2D body earlier in the same step, so
        // the pointer is not checked here or in the loops below.
        b2Body& body = *rb->body;
        if (body.GetType() != b2_dynamicBody) continue;
        if (rb->mass > 0.0f) {
            // The comparison notices a mass changed in code; the flag covers the cases where Box2D
            // may have reset it.
            if (!rb->massDirty && body.GetMass() == rb->mass) continue;
            b2MassData data;
            body.GetMassData(&data);
            // Inertia grows in proportion to mass for a fixed shape. Two solid unit squares weigh
            // 2 at density 1; a wanted mass of 6 gives factor 3 and triples the inertia as well.
            const float factor = rb->mass / data.mass;
            data.mass = rb->mass;
            data.I *= factor;
            body.SetMassData(&data);
        } else if (rb->massDirty) {
            body.ResetMassData();
        }
        rb->massDirty = false;
    }
}

// Clears the velocity along frozen axes before the step and notes where the body stands. Gravity
// and contacts can still move it during the step, so WriteBack uses the noted position to put it
// back.
void PhysicsModule::HoldFrozenAxes() {
    for (Rigidbody2D* rb : bodies) {
        const bool holdX = HasFlag(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
        const bool holdY = HasFlag(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
        b2Body& body = *rb->body;
        if ((!holdX && !holdY) || body.GetType() == b2_staticBody) continue;
        b2Vec2 v = body.GetLinearVelocity();
        if (holdX) v.x = 0.0f;
        if (holdY) v.y = 0.0f;
        body.SetLinearVelocity(v);
        rb->frozenPosition = {body.GetPosition().x, body.GetPosition().y};
    }
}

void PhysicsModule::WriteBack() {
    for (Rigidbody2D* rb : bodies) {
        b2Body& body = *rb->body;
        if (body.GetType() == b2_staticBody) continue;
        b2Vec2 p = body.GetPosition();
        const bool holdX = HasFlag(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
        const bool holdY = HasFlag(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
        if (holdX || holdY) {  // contacts may have pushed it along a frozen axis during the step
            b2Vec2 v = body.GetLinearVelocity();
            if (holdX) {
                p.x = rb->frozenPosition.x;
                v.x = 0.0f;
            }
            if (holdY) {
                p.y = rb->frozenPosition.y;
                v.y = 0.0f;
            }
            // The body is placed again only if it really drifted, which keeps it from being marked
            // as placed at every step.
            if (p != body.GetPosition()) {
                body.SetTransform(p, body.GetAngle());
                MarkPlaced(body);
            }
            body.SetLinearVelocity(v);
        }
        Transform& transform = *rb->transform();
        transform.SetPosition({p.x, p.y, transform.position().z});
        // A body that did not turn leaves the rotation alone, which spares the transform a trip
        // through Euler angles and the rounding that comes with it. When it did turn, only z is
        // replaced, so the x and y tilt carry over.
        if (const float angle = body.GetAngle(); angle != rb->writtenAngleRad) {
            glm::vec3 euler = transform.eulerAngles();
            euler.z = glm::degrees(angle);
            transform.SetEulerAngles(euler);
            rb->writtenAngleRad = angle;
        }
        glm::quat rotation;
        // Read into a local first: ReadPose compares the new rotation with writtenRotation to
        // decide whether the stored angle still holds, so the old value must stay in place until
        // it returns.
        rb->writtenPose = ReadPose(*rb, rotation);
        rb->writtenRotation = rotation;
    }
}

Pose2D PhysicsModule::ReadPose(const Rigidbody2D& rb, glm::quat& rotation) {
    const Transform& transform = *rb.transform();
    rotation = transform.rotation();
    const glm::vec3 position = transform.position();
    // An angle out of a rotation is dear: while the rotation stands, so does the angle read from it.
    if (rb.body && rotation == rb.writtenRotation) return {{position.x, position.y}, rb.writtenPose.angleRad};
    return Pose2D::Of(position, rotation);
}

}  // namespace Engine
