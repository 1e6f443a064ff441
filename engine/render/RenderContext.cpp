/*
 * Maps geometry from a drawing space to raster pixels and hands it to the backend. A sprite
 * becomes a rectangle placed about its pivot and goes on as a quad; free triangles are mapped
 * vertex by vertex. Texture coordinates, tints and indices pass through unchanged.
 */
#include "engine/render/RenderContext.h"

#include <array>

namespace Engine {

RenderContext::RenderContext(RenderBackend& backend, const glm::mat3& spaceToRaster)
    : target(&backend), toRaster(spaceToRaster) {}

// Keeps the x axis, y axis and translation columns: a translation of (5, 7, 9) becomes (5, 7).
glm::mat3 RenderContext::ToAffine2D(const glm::mat4& m) noexcept {
    glm::mat3 out(1.0f);
    out[0][0] = m[0][0];
    out[0][1] = m[0][1];
    out[1][0] = m[1][0];
    out[1][1] = m[1][1];
    out[2][0] = m[3][0];
    out[2][1] = m[3][1];
    return out;
}

glm::vec2 RenderContext::Apply(const glm::mat3& m, glm::vec2 p) noexcept {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

void RenderContext::DrawQuad(const Texture* texture, const Rect& uv, const Rect& localRect,
                             const glm::mat3& localToSpace, Color tint) {
    // Corners bottom-left, bottom-right, top-right, top-left; texture v grows downwards.
    const std::array<Vertex, 4> corners{
        Vertex{{localRect.x, localRect.y}, {uv.x, uv.yMax()}, tint},
        Vertex{{localRect.xMax(), localRect.y}, {uv.xMax(), uv.yMax()}, tint},
        Vertex{{localRect.xMax(), localRect.yMax()}, {uv.xMax(), uv.y}, tint},
        Vertex{{localRect.x, localRect.yMax()}, {uv.x, uv.y}, tint},
    };
    // SoftwareRaster::DrawQuad and SdlBackend::CopyAxisAlignedQuad accept exactly this index
    // order, so a change here would lose their fast paths.
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    const glm::mat3 toPixels = toRaster * localToSpace;
    std::array<Vertex, 4> raster = corners;
    for (Vertex& v : raster) v.position = Apply(toPixels, v.position);
    target->DrawTriangles(texture, raster, kQuad);
}

void RenderContext::DrawSprite(const Sprite& sprite, const glm::mat3& localToSpace, Color tint, bool flipX) {
    const glm::vec2 size = sprite.size();
    // A 2 x 4 sprite with pivot (0.5, 0) starts at (-1, 0).
    const glm::vec2 origin = -sprite.pivot() * size;
    glm::mat3 m = localToSpace;
    // Negating the x axis column leaves the translation alone, so the pivot stays in place.
    if (flipX) m[0] = -m[0];
    DrawQuad(sprite.texture().get(), sprite.uvRect(), Rect{origin.x, origin.y, size.x, size.y}, m, tint);
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    if (indices.empty()) return;
    scratch.assign(vertices.begin(), vertices.end());
    for (Vertex& v : scratch) v.position = Apply(toRaster, v.position);
    target->DrawTriangles(texture, scratch, indices);
}

}  // namespace Engine
