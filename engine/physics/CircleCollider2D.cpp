/*
 * Passes on the radius alone; the box size stays zero.
 */
#include "engine/physics/CircleCollider2D.h"

namespace Engine {

ColliderShape CircleCollider2D::LocalShape() const { return {ColliderShape::Kind::Circle, {}, radius}; }

}  // namespace Engine
