/*
 * Ties the time a collider is enabled to its place in the physics module's list; the fixture
 * itself is made later, during a step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

// Registration, fixture and trigger state stay at their defaults, because those pointers belong to
// the original collider.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      isTrigger(other.isTrigger),
      offset(other.offset),
      categoryBits(other.categoryBits),
      maskBits(other.maskBits) {}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnEnable() { PhysicsModule::RegisterOrReport(*this); }

void Collider2D::OnDisable() {
    if (module) module->Unregister(*this);
}

}  // namespace Engine
