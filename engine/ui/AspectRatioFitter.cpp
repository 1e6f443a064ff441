/*
 * Computes a size with the wanted ratio and stores it as sizeDelta, less the span the anchors
 * already contribute.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void AspectRatioFitter::Fit(const RectTransform::ParentFrame& parent) const {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect || aspectRatio <= 0.0f) return;
    glm::vec2 target = rect->SizeIn(parent);
    if (aspectMode == AspectMode::WidthControlsHeight) {
        target.y = target.x / aspectRatio;
    } else {
        // A 100 by 300 parent at ratio 1 gives max(300, 100), so 300 by 300.
        const float height = std::max(parent.size.y, parent.size.x / aspectRatio);
        target = {height * aspectRatio, height};
    }
    rect->sizeDelta = target - (rect->anchorMax - rect->anchorMin) * parent.size;
}

}  // namespace Engine
