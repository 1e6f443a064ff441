/*
 * Rescales a backdrop each frame from its least scale and the main camera's present view width.
 */
#include "content/Behaviours/SpanTheView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Content {

void SpanTheView::Add(Engine::SpriteRenderer* picture) {
    picture->gameObject()->AddComponent<SpanTheView>()->leastScale = picture->transform()->localScale().x;
}

void SpanTheView::LateUpdate() {
    const auto* picture = GetComponent<Engine::SpriteRenderer>();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!picture || !picture->sprite || !camera) return;
    const Engine::Transform* parent = transform()->parent();
    // The world width at the least scale, not at the current one, so growth doesn't build up from
    // frame to frame. A least width of 10 in a view 25 wide gives `grow` 2.5; a view 8 wide gives
    // 1.
    const float least = picture->sprite->size().x * leastScale * (parent ? parent->lossyScale().x : 1.0f);
    if (least <= 0.0f) return;
    const float grow = std::max(1.0f, camera->viewSize().x / least);
    transform()->SetLocalScale(glm::vec3(leastScale * grow));
}

}  // namespace Content
