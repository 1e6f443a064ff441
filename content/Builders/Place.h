#pragma once

#include <glm/vec2.hpp>

namespace Content {

/// Where a UI element sits in its parent: an anchor point of the parent's rect (0..1, bottom-left
/// origin), the offset of the element's pivot from it and the element's size, in reference pixels.
struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    /// True: stretched over the whole parent (anchor, position and size are ignored).
    bool stretch = false;
    /// True: as wide as the parent (the x of anchor, position and size are ignored).
    bool stretchWidth = false;

    /// Stretched over the whole parent.
    static Place Fill() { return {.stretch = true}; }
    /// A band across the whole width of the parent, `height` tall, its pivot's row `anchorY` of the
    /// parent's height up (0 bottom, 1 top) and `offsetY` from there.
    static Place Band(float anchorY, float offsetY, float height, float pivotY) {
        return {{0.5f, anchorY}, {0.0f, offsetY}, {0.0f, height}, {0.5f, pivotY}, false, true};
    }
};

}  // namespace Content
