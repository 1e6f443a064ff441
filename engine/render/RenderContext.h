#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// The drawing entry of every layer: draws into the frame through a 2D affine map from a drawing
/// space (world units for the scene, canvas world units for UI) to raster pixels. Matrices are
/// 3x3 homogeneous 2D affine maps (column-major, as glm).
class RenderContext {
public:
    RenderContext(RenderBackend& backend, const glm::mat3& spaceToRaster);

    /// Draws `localRect` (local units, y up) mapped by `localToSpace`, showing the `uv` region of the
    /// texture (0..1 from its top-left; nullptr texture: plain colour), tinted.
    void DrawQuad(const Texture* texture, const Rect& uv, const Rect& localRect,
                  const glm::mat3& localToSpace, Color tint);
    /// Draws a sprite at its size in world units (pixels / pixelsPerUnit), its pivot at the local
    /// origin; flipX mirrors it about the pivot. For canvas units, scale localToSpace by pixelsPerUnit.
    void DrawSprite(const Sprite& sprite, const glm::mat3& localToSpace, Color tint, bool flipX = false);
    /// Draws triangles whose vertex positions are in the drawing space.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);

    [[nodiscard]] const glm::mat3& spaceToRaster() const noexcept { return toRaster; }
    [[nodiscard]] RenderBackend& backend() const noexcept { return *target; }

    /// The x/y affine part of a 4x4 transform (z is dropped).
    [[nodiscard]] static glm::mat3 ToAffine2D(const glm::mat4& m) noexcept;
    /// Applies a 2D affine map to a point.
    [[nodiscard]] static glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) noexcept;

private:
    RenderBackend* target;
    glm::mat3 toRaster;
    std::vector<Vertex> scratch;
};

}  // namespace Engine
