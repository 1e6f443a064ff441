#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/FixtureShape.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsModule;
class Rigidbody2D;
class TriggerPairs;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above
/// it; without one it sits on a static body that follows its object's transform. Its shape is
/// scaled by the object's lossy scale. A disabled collider, or one on an inactive object, takes
/// part in nothing.
///
/// Triggers (`isTrigger`) push nothing. For each pair of overlapping colliders whose categories
/// meet (see maskBits), with at least one trigger (not both static, not on one body), after each
/// physics step, the active behaviours of each collider's object and of its rigid body's object
/// (each once; the rigid bodies and colliders themselves take no notice) get OnTriggerEnter2D on
/// the first overlapping step, OnTriggerStay2D on every overlapping step (the first too, after
/// Enter) and OnTriggerExit2D on the first step after the overlap ends. A collider whose object is destroyed
/// takes part until the end of that frame; when a collider is destroyed, disabled or deactivated, only the
/// surviving side gets the Exit, with a null argument once the other collider has been destroyed.
class Collider2D : public Behaviour {
public:
    /// True: a sensor that reports overlaps instead of pushing.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space, in world units before scale.
    glm::vec2 offset{0.0f};
    /// The collision categories this collider belongs to, one bit each.
    std::uint16_t categoryBits = 0x0001;
    /// The categories it meets. Two colliders push each other, or report their overlap when one is
    /// a trigger, only when each one's mask holds a category of the other.
    std::uint16_t maskBits = 0xFFFF;

    /// The rigid body this collider belongs to (on its object or an ancestor), or nullptr.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    /// The shape before scale and offset; defined by each collider kind.
    [[nodiscard]] virtual ColliderShape LocalShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    /// Copies the settings; the copy gets its own fixture when it is enabled.
    Collider2D(const Collider2D& other);

private:
    friend class PhysicsModule;
    friend class TriggerPairs;
    PhysicsModule* module = nullptr;         // set while registered
    b2Fixture* fixture = nullptr;            // present while the collider takes part in the simulation
    b2Body* staticBody = nullptr;            // own body of a collider without a rigid body
    FixtureShape fixtureShape;               // what the fixture was built from
    std::optional<ShapeInputs> shapeInputs;  // what fixtureShape came from, on its body's own object
    int registryIndex = -1;
    bool reportedBadShape = false;  // the error line for the current bad size was written
    // The behaviours its trigger notices go to, kept by TriggerPairs with the components' stamps
    // of its object and its rigid body's object they were gathered at (0: none yet, no such body).
    std::vector<Ref<Behaviour>> triggerReceivers;
    std::uint64_t receiversStamp = 0;
    std::uint64_t receiversBodyStamp = 0;
    bool listensForStay = true;  // one of them may want OnTriggerStay2D
};

}  // namespace Engine
