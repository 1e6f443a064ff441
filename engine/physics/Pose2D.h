#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Transform;

/// Where an object sits in the physics plane: world x and y, and the rotation about z in radians.
/// The world z and the x/y rotations take no part in physics.
struct Pose2D {
    glm::vec2 position{0.0f};
    float angleRad = 0.0f;

    /// The transform's world x, y and its z Euler angle.
    [[nodiscard]] static Pose2D Of(const Transform& transform);
    /// The same from a world position and rotation.
    [[nodiscard]] static Pose2D Of(glm::vec3 position, glm::quat rotation);
    /// The point `world` seen from this pose's frame (inverse of this pose applied to it).
    [[nodiscard]] glm::vec2 ToLocal(glm::vec2 world) const;

    bool operator==(const Pose2D&) const = default;
};

}  // namespace Engine
