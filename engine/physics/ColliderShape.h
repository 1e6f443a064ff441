#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// A collider's shape in its object's local space, before the object's scale is applied.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    /// Box: full width and height in world units.
    glm::vec2 size{0.0f};
    /// Circle: radius in world units.
    float radius = 0.0f;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace Engine
