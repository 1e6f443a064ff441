#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite at its object's transform (position, z rotation and scale), tinted by `color`.
class SpriteRenderer final : public Drawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    /// Mirrors the sprite about its pivot.
    bool flipX = false;

    void Draw(RenderContext& context) override;
};

}  // namespace Engine
