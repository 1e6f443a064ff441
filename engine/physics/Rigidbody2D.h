#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/Pose2D.h"

class b2Body;

namespace Engine {

class PhysicsModule;

/// How a rigid body moves: dynamic bodies are moved by velocity, gravity and contacts; kinematic
/// bodies only by their velocity (contacts do not push them); static bodies only by their transform.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Axes a rigid body may not move along or turn about; flags combine with `|`.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) noexcept {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
/// True when every flag of `flag` is set in `set`.
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) noexcept {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Puts its object under physics: after each physics step the object's world x, y and z rotation
/// follow the body (its z is kept); moving the transform in code moves the body before the next
/// step. Colliders on this object and on its children belong to this body. A body that is
/// disabled, or whose object is inactive, leaves the simulation with its colliders.
class Rigidbody2D final : public Behaviour {
public:
    Rigidbody2D() = default;
    /// Copies the settings; the copy gets its own body when it is enabled.
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Frozen axes. A dynamic body frozen along x and y is not pushed at all, and pushes as a wall.
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    /// Multiplies the module's gravity for this body.
    float gravityScale = 1.0f;
    /// Mass in kg of a dynamic body; 0 or less lets the colliders' areas decide (1 kg per square unit).
    float mass = 1.0f;

    /// Linear velocity in world units per second.
    [[nodiscard]] glm::vec2 velocity() const noexcept;
    /// Sets the linear velocity in world units per second; frozen axes are zeroed at the next step.
    void SetVelocity(glm::vec2 unitsPerSec) noexcept;
    /// World position of the body (the transform's before its first physics step).
    [[nodiscard]] glm::vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsModule;
    PhysicsModule* module = nullptr;  // set while registered
    b2Body* body = nullptr;           // made at the first physics step after registration
    int registryIndex = -1;
    glm::vec2 pendingVelocity{0.0f};  // velocity while there is no body
    Pose2D writtenPose;               // the transform's pose as read back after the last write
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the world rotation writtenPose came from
    float writtenAngleRad = 0.0f;                       // the body's angle at the last write
    glm::vec2 frozenPosition{0.0f};  // body position before the step, restored on frozen axes
    bool massDirty = true;
};

}  // namespace Engine
