#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace Engine {

/// The layout of a UI element, a component beside the object's Transform. The Transform stays
/// the truth for where the element is (tweens and code move it as any object); the RectTransform
/// adds a size, a pivot and anchors in the parent's rect, and drives the Transform's local x/y:
///   local position = anchor reference point in the parent's rect + anchoredPosition.
/// Whenever the canvas lays out (each input and render step), a local position that code has
/// changed since is taken as the new anchoredPosition, and the reference point is recomputed for
/// the parent's current size, so anchored elements follow the screen's shape (9:16 to 9:20).
/// Units are canvas units (reference pixels). The parent's rect is its RectTransform's, the
/// canvas's when the parent is the canvas object, and an empty rect at its origin otherwise.
class RectTransform final : public Component {
public:
    /// Anchors in 0..1 of the parent's rect (0, 0: bottom-left). Equal min and max pin the pivot to
    /// a point; apart, they stretch the element with the parent.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// The point of the element's own rect that its position names, in 0..1 (0, 0: bottom-left).
    glm::vec2 pivot{0.5f, 0.5f};
    /// Size, plus the stretch of the anchors: size = sizeDelta + (anchorMax - anchorMin) * parent size.
    glm::vec2 sizeDelta{100.0f, 100.0f};

    /// The pivot's offset from the anchor reference point, in the parent's units.
    [[nodiscard]] glm::vec2 anchoredPosition() const;
    /// Moves the element so that its pivot sits at `value` from the anchor reference point.
    void SetAnchoredPosition(glm::vec2 value);
    /// Sets both anchors to one point (keeps sizeDelta).
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The element's size for its parent's current rect.
    [[nodiscard]] glm::vec2 size() const;
    /// Sets sizeDelta so that size() becomes `value`.
    void SetSize(glm::vec2 value);
    /// The element's rect in its own local units, relative to its pivot.
    [[nodiscard]] Rect rect() const;

    /// Size and pivot of the rect that a child of `transform` lays out in.
    struct ParentFrame {
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f, 0.5f};
    };
    /// The frame that children of this transform's object lay out in.
    [[nodiscard]] static ParentFrame FrameOf(const Transform* transform);
    /// Layout step, called by the canvas top-down: places the Transform for the parent frame.
    void ApplyLayout(const ParentFrame& parent);
    /// The size for a given parent frame.
    [[nodiscard]] glm::vec2 SizeIn(const ParentFrame& parent) const noexcept;

private:
    [[nodiscard]] glm::vec2 ReferencePoint(const ParentFrame& parent) const noexcept;
    // The reference point the Transform was last placed against; copies keep it, so a clone's
    // local position still reads as the same anchoredPosition.
    glm::vec2 placedReference{0.0f};
};

}  // namespace Engine
