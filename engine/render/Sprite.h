#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A region of a texture drawn as one picture: immutable and shared (components hold
/// shared_ptr<const Sprite>, so copies of a component share it).
class Sprite final {
public:
    /// The default scale of the world: 100 texture pixels per world unit.
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    /// Makes a sprite of `rect` (texture pixels, x and y from the texture's top-left) with its pivot
    /// in 0..1 of the region (0, 0 is the bottom-left corner). A missing texture, a region outside
    /// the texture or pixelsPerUnit <= 0 is refused with an error line (returns nullptr).
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                                glm::vec2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = kDefaultPixelsPerUnit);
    /// A sprite of the whole texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture,
                                                glm::vec2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = kDefaultPixelsPerUnit);

    [[nodiscard]] const std::shared_ptr<const Texture>& texture() const noexcept { return tex; }
    /// The region in texture pixels, from the texture's top-left.
    [[nodiscard]] const Rect& rect() const noexcept { return region; }
    /// The region in texture coordinates 0..1, from the texture's top-left.
    [[nodiscard]] Rect uvRect() const noexcept;
    [[nodiscard]] glm::vec2 pivot() const noexcept { return pivotPoint; }
    [[nodiscard]] float pixelsPerUnit() const noexcept { return ppu; }
    /// Size in world units: the region's pixels divided by pixelsPerUnit.
    [[nodiscard]] glm::vec2 size() const noexcept { return region.size() / ppu; }

private:
    Sprite(std::shared_ptr<const Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit);
    std::shared_ptr<const Texture> tex;
    Rect region;
    glm::vec2 pivotPoint;
    float ppu;
};

}  // namespace Engine
