/*
 * Passes on the full size; halving and scaling happen when the fixture is described.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

ColliderShape BoxCollider2D::LocalShape() const { return {ColliderShape::Kind::Box, size, 0.0f}; }

}  // namespace Engine
