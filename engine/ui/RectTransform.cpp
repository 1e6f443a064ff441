/*
 * Derives an element's size and position from its anchors and its parent's frame. The Transform
 * holds the real position, and placedReference records the anchor point that position was last
 * computed from; their difference is the anchored position. Code that moves the reference must
 * therefore update both together.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform::ParentFrame RectTransform::FrameOf(const Transform* transform) {
    if (!transform) return {};
    const GameObject* object = transform->gameObject();
    // A root canvas ends the recursion with its own size and a centred pivot, even if it also has
    // a RectTransform.
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return {canvas->size(), {0.5f, 0.5f}};
    if (const auto* own = object->GetComponent<RectTransform>())
        return {own->SizeIn(FrameOf(transform->parent())), own->pivot};
    return {};
}

glm::vec2 RectTransform::SizeIn(const ParentFrame& parent) const noexcept {
    // With anchors 0 to 1 in a parent 400 wide, a sizeDelta of -20 gives 380.
    return sizeDelta + (anchorMax - anchorMin) * parent.size;
}

glm::vec2 RectTransform::ReferencePoint(const ParentFrame& parent) const noexcept {
    const glm::vec2 parentMin = -parent.pivot * parent.size;
    // In a parent 400 wide with pivot 0.5, parentMin is -200; anchors 0 to 1 and pivot 0.25 put
    // the reference at -100.
    return parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size;
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform()->localPosition()) - placedReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    placedReference = ReferencePoint(FrameOf(transform()->parent()));
    const glm::vec3 local = transform()->localPosition();
    transform()->SetLocalPosition({placedReference + value, local.z});
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // The offset from the anchors is kept, so the element moves with its new reference point.
    const glm::vec2 anchored = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(anchored);
}

glm::vec2 RectTransform::size() const { return SizeIn(FrameOf(transform()->parent())); }

void RectTransform::SetSize(glm::vec2 value) {
    sizeDelta = value - (anchorMax - anchorMin) * FrameOf(transform()->parent()).size;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::ApplyLayout(const ParentFrame& parent) {
    const glm::vec2 reference = ReferencePoint(parent);
    // Unchanged reference: leave the Transform alone (re-adding the offset would drift by rounding).
    if (reference == placedReference) return;
    const glm::vec3 local = transform()->localPosition();
    // Taken against the old reference, so direct moves of the Transform count as offset: local
    // -150 with the reference going from -200 to -300 becomes -250.
    const glm::vec2 anchored = glm::vec2(local) - placedReference;
    placedReference = reference;
    transform()->SetLocalPosition({reference + anchored, local.z});
}

}  // namespace Engine
