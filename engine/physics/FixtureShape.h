#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Pose2D.h"

namespace Engine {

class Rigidbody2D;

/// What a collider's Box2D fixture is built from: the body that carries it and the shape in that
/// body's frame. The physics module rebuilds a fixture when its shape changes.
struct FixtureShape {
    /// The rigid body that carries the fixture; nullptr for a collider on its own static body.
    Rigidbody2D* owner = nullptr;
    /// The static body's pose (static colliders only); moving it does not rebuild the fixture.
    Pose2D frame;
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    glm::vec2 center{0.0f};
    glm::vec2 halfExtents{0.0f};
    float radius = 0.0f;
    float angleRad = 0.0f;
    bool sensor = false;
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;

    /// Same body and the same shape within float noise (the frame is not compared).
    [[nodiscard]] bool SameShape(const FixtureShape& other) const noexcept;
};

/// What the shape of a collider on its own rigid body's object is worked out from. While these
/// stand the shape does too, for the body's pose, which moves every step, does not enter it.
struct ShapeInputs {
    std::uint64_t componentsStamp = 0;  // of the object: the same body, the same collider kind
    ColliderShape shape;
    glm::vec2 offset{0.0f};
    glm::vec3 scale{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool sensor = false;
    std::uint16_t categoryBits = 0;
    std::uint16_t maskBits = 0;

    bool operator==(const ShapeInputs&) const = default;
};

}  // namespace Engine
