#pragma once

#include "engine/render/Drawable.h"

namespace Content {

/// Draws the Text on its own object in the world pass, at the object's world transform with 100
/// text units per world unit, so labels of scene objects sort among the sprites and need no canvas.
class WorldText final : public Engine::Drawable {
public:
    void Draw(Engine::RenderContext& context) override;
};

}  // namespace Content
