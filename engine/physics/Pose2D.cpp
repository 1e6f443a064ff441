/*
 * Reduces a 3D transform to its pose in the physics plane and maps world points into that frame.
 */
#include "engine/physics/Pose2D.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"

namespace Engine {

Pose2D Pose2D::Of(const Transform& transform) { return Of(transform.position(), transform.rotation()); }

Pose2D Pose2D::Of(glm::vec3 position, glm::quat rotation) {
    return {{position.x, position.y}, glm::radians(Transform::ToEuler(rotation).z)};
}

// Subtracts the position, then turns by -angleRad: for a pose at (1, 0) turned 90 degrees, world
// point (1, 2) becomes (2, 0).
glm::vec2 Pose2D::ToLocal(glm::vec2 world) const {
    const glm::vec2 d = world - position;
    const float c = std::cos(angleRad);
    const float s = std::sin(angleRad);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

}  // namespace Engine
