#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// An axis-aligned rectangle: its corner of smallest x and y, and its size (units given by the user).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float xMax() const noexcept { return x + width; }
    [[nodiscard]] constexpr float yMax() const noexcept { return y + height; }
    [[nodiscard]] constexpr glm::vec2 center() const noexcept {
        return {x + width * 0.5f, y + height * 0.5f};
    }
    [[nodiscard]] constexpr glm::vec2 size() const noexcept { return {width, height}; }
    /// True when the point lies inside or on the edge.
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const noexcept {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) noexcept = default;
};

}  // namespace Engine
