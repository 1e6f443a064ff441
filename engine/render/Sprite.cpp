/*
 * Checks a texture region once, at creation, and turns it into texture coordinates on request.
 * Both Create overloads end in the same checks, the whole-texture one by passing a full-size rect,
 * so the other methods can count on a texture, a non-empty region inside it and a positive scale.
 */
#include "engine/render/Sprite.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit)
    : tex(std::move(texture)), region(rect), pivotPoint(pivot), ppu(pixelsPerUnit) {}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect,
                                             glm::vec2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite: no texture given");
        return nullptr;
    }
    // The far edges may equal the texture size: x 96 with width 32 fits a texture 128 wide. A NaN
    // fails these comparisons and is refused too.
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.width > 0.0f && rect.height > 0.0f &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogError("Sprite of texture '" + texture->name() + "': region (" + std::to_string(rect.x) +
                        ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
                        std::to_string(rect.height) + ") is empty or outside the texture");
        return nullptr;
    }
    // Written as a negation so that NaN is refused along with zero and negatives; size() divides
    // by this value.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite of texture '" + texture->name() + "': pixelsPerUnit must be above 0");
        return nullptr;
    }
    return std::shared_ptr<const Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, glm::vec2 pivot,
                                             float pixelsPerUnit) {
    // The size is read before the pointer is moved on. A null texture gets an empty rect and is
    // reported by the other overload.
    const Rect whole = texture ? Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                      static_cast<float>(texture->height())}
                               : Rect{};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Rect Sprite::uvRect() const noexcept {
    // For example, x 32 and width 64 in a texture 128 wide give 0.25 and 0.5.
    const float tw = static_cast<float>(tex->width());
    const float th = static_cast<float>(tex->height());
    return {region.x / tw, region.y / th, region.width / tw, region.height / th};
}

}  // namespace Engine
