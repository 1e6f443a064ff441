#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Module.h"
#include "engine/physics/FixtureShape.h"
#include "engine/physics/TriggerPairs.h"

class b2Body;
class b2ContactFilter;
class b2World;

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The 2D physics of the runtime, on a Box2D world (gravity zero unless set). Add it once with
/// `runtime.AddModule<PhysicsModule>()`. Each physics step (Time::fixedDeltaTime(), after the
/// behaviours' FixedUpdate): bodies and static colliders whose transforms moved since the last step
/// are moved to them, the world steps, frozen axes are restored, dynamic and kinematic bodies write
/// their pose back to their transforms, then the trigger callbacks run.
class PhysicsModule final : public Module {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    /// The physics module of the running runtime, or nullptr.
    [[nodiscard]] static PhysicsModule* Find();

    /// World gravity in units per second squared.
    [[nodiscard]] glm::vec2 gravity() const;
    void SetGravity(glm::vec2 unitsPerSec2);

    /// Continuous collision, on by default: a dynamic body is swept against static and kinematic
    /// ones so that it cannot pass through them within a step, at the cost of time-of-impact solving
    /// for every such pair it touches. A world whose bodies move a small part of their size per step
    /// does without.
    [[nodiscard]] bool continuousCollision() const;
    void SetContinuousCollision(bool on);

    /// One physics step; the runtime calls it.
    void FixedStep() override;

    /// The Box2D world, read-only: benchmarks copy it into a bare world to weigh the module's cost.
    [[nodiscard]] const b2World& box2dWorld() const noexcept { return *world; }
    /// The collider pairs with a trigger that overlapped at the last step.
    [[nodiscard]] std::size_t triggerPairCount() const noexcept { return triggers.size(); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    static void RegisterOrReport(Rigidbody2D& body);
    static void RegisterOrReport(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Rigidbody2D& body);
    void Unregister(Collider2D& collider);
    template <class T>
    void Enlist(std::vector<T*>& list, T& item);
    template <class T>
    void Delist(std::vector<T*>& list, T& item);

    void SyncBodies();
    void SyncColliders();
    void ApplyMasses();
    void HoldFrozenAxes();
    void WriteBack();
    /// Notes that the body was created, placed by code or given a new fixture in this step.
    void MarkPlaced(b2Body& body) const;
    /// The body's transform's pose, and its world rotation in `rotation`.
    [[nodiscard]] static Pose2D ReadPose(const Rigidbody2D& rb, glm::quat& rotation);
    [[nodiscard]] std::optional<FixtureShape> Describe(Collider2D& collider) const;
    /// The inputs of a built collider's shape when it sits on its own body's object, else none.
    [[nodiscard]] static std::optional<ShapeInputs> InputsOnOwnBody(const Collider2D& collider);
    void Build(Collider2D& collider, const FixtureShape& wanted);
    void Drop(Collider2D& collider);

    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2World> world;
    std::vector<Rigidbody2D*> bodies;    // registered (enabled, active) rigid bodies
    std::vector<Collider2D*> colliders;  // registered colliders
    TriggerPairs triggers;
    std::uint64_t steps = 0;  // physics steps so far
};

}  // namespace Engine
