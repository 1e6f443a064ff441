/*
 * Reads through the owner; a component without one yields null, an empty name or false.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Component::transform() const noexcept { return owner ? owner->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the name is returned by reference.
    static const std::string detached;
    return owner ? owner->name : detached;
}

bool Component::CompareTag(std::string_view tag) const { return owner && owner->CompareTag(tag); }

}  // namespace Engine
