/*
 * Answers for velocity and position from the Box2D body while there is one, and from the stored
 * velocity or the transform otherwise.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/physics/PhysicsModule.h"

namespace Engine {

// The velocity is not copied, so the copy starts at rest.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType(other.bodyType),
      constraints(other.constraints),
      gravityScale(other.gravityScale),
      mass(other.mass) {}

glm::vec2 Rigidbody2D::velocity() const noexcept {
    if (!body) return pendingVelocity;
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

// Also stored, so that a velocity set before the body exists is passed on when SyncBodies creates
// it.
void Rigidbody2D::SetVelocity(glm::vec2 unitsPerSec) noexcept {
    pendingVelocity = unitsPerSec;
    if (body) body->SetLinearVelocity({unitsPerSec.x, unitsPerSec.y});
}

// After a move made in code this still gives the old position until the next step.
glm::vec2 Rigidbody2D::position() const {
    if (!body) return Pose2D::Of(*transform()).position;
    const b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::OnEnable() { PhysicsModule::RegisterOrReport(*this); }

void Rigidbody2D::OnDisable() {
    if (module) module->Unregister(*this);
}

}  // namespace Engine
