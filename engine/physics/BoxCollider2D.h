#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A rectangle collider, axis-aligned in its object's frame.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    /// Full width and height in world units before scale; both must be positive.
    glm::vec2 size{1.0f, 1.0f};

    [[nodiscard]] ColliderShape LocalShape() const override;
};

}  // namespace Engine
