/*
 * Supplies the default hit test, the whole rect, and the draw colour, its alpha scaled by
 * item.alpha.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

bool Graphic::Raycast(glm::vec2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

Color Graphic::DrawColor(const CanvasItem& item) const noexcept {
    Color out = color * stateTint;
    out.a *= item.alpha;
    return out;
}

}  // namespace Engine
