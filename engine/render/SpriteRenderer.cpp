/*
 * Hands the sprite to the render context with its transform flattened to 2D; without a sprite,
 * nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    context.DrawSprite(*sprite, RenderContext::ToAffine2D(transform()->localToWorldMatrix()), color, flipX);
}

}  // namespace Engine
