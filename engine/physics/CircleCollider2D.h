#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A circle collider; a non-uniform scale uses the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    /// Radius in world units before scale; must be positive.
    float radius = 0.5f;

    [[nodiscard]] ColliderShape LocalShape() const override;
};

}  // namespace Engine
