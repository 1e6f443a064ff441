/*
 * Gives each object an id and a shared handle cell, and passes destruction and cloning on to the
 * World.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

// Delegates to the default constructor, so nothing is taken from the source, not even a pending
// destroy.
Object::Object(const Object&) : Object() {}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() noexcept {
    if (handle) handle->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object) World::Get().ScheduleDestroy(object);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return World::Get().Clone(original, parent, worldPositionStays);
}

}  // namespace Engine
