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

    /// Stretched over the whole parent.
    static Place Fill() { return {.stretch = true}; }
};

}  // namespace Content
