/*
 * Gathers all transforms from the container downward in one list, takes the container out so that
 * it survives, and destroys the objects of the rest.
 */
#include "game/Components/Helper/Helper.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Components::Helper {

void Helper::RemoveAllChildren(Engine::Transform* transform) {
    std::vector<Engine::Transform*> below = transform->GetComponentsInChildren<Engine::Transform>();
    if (auto self = std::find(below.begin(), below.end(), transform); self != below.end()) below.erase(self);
    for (Engine::Transform* child : below) Engine::Object::Destroy(child->gameObject());
}

}  // namespace Components::Helper
