#include "engine/physics/FixtureShape.h"

#include <cmath>

namespace Engine {
namespace {
// World-space round trips of a child collider's pose drift by float noise as the body moves;
// a rebuild would drop the body's contacts, so only real changes count.
constexpr float kTolerance = 1e-4f;

bool Near(float a, float b) { return std::abs(a - b) <= kTolerance; }
bool Near(glm::vec2 a, glm::vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
}  // namespace

bool FixtureShape::SameShape(const FixtureShape& other) const noexcept {
    return owner == other.owner && kind == other.kind && sensor == other.sensor &&
           categoryBits == other.categoryBits && maskBits == other.maskBits && Near(center, other.center) &&
           Near(halfExtents, other.halfExtents) && Near(radius, other.radius) &&
           Near(angleRad, other.angleRad);
}

}  // namespace Engine
