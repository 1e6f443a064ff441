/*
 * Lifts an object by a tween and destroys it from the tween's completion callback.
 */
#include "game/Components/Helper/RisingMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Components::Helper {

void RisingMark::Rise(Engine::GameObject* object) {
    Engine::Transform* transform = object->transform();
    // The callback runs later, when the object may already be gone.
    const Engine::Ref<Engine::GameObject> mark(object);
    Engine::Tween::LocalMoveY(transform, transform->localPosition().y + 100.0f, 0.8f).OnComplete([mark] {
        if (mark) Engine::Object::Destroy(mark.get());
    });
}

}  // namespace Components::Helper
