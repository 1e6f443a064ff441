#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Draws textured quads straight into a 32-bit ARGB frame, for the offscreen picture: an upright
/// quad lands on whole pixels and is copied row by row (opaque pictures without blending), a
/// stretched one is scaled once and the scaled copy kept while it is drawn every frame, and a
/// turned or sheared one is sampled pixel by pixel through its inverse map. Blending is the usual
/// "over": colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
class SoftwareRaster {
public:
    /// Draws into `pixels` (rows `pitch` pixels apart), which must outlive the raster.
    SoftwareRaster(std::uint32_t* pixels, int width, int height, int pitch);

    void Clear(Color background);
    /// Draws the quad of RenderContext::DrawQuad (corners 0..3 around, triangles 0 1 2 and 0 2 3, one
    /// tint, an upright texture region) when its corners form a parallelogram; false for any other
    /// triangles, which are left undrawn.
    bool DrawQuad(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Forgets the copies of textures that are gone and the scaled copies not drawn since the last call.
    void EndFrame();

private:
    /// A stretch of one row whose pixels are all opaque, all clear, or otherwise (to blend).
    struct Run {
        enum Kind : std::uint8_t { Opaque, Clear, Blend };
        int start;
        int end;
        Kind kind;
    };
    /// A texture's pixels as ARGB, whether every pixel is opaque, and the runs of each row, so the
    /// opaque inside of a picture with soft edges is copied without blending as well. The runs are
    /// found on its second draw: a picture drawn once (a label that changes every frame) pays
    /// nothing for them.
    struct Picture {
        std::weak_ptr<const Texture> source;
        int width = 0;
        int height = 0;
        bool opaque = true;
        std::vector<std::uint32_t> argb;
        std::vector<Run> runs;
        std::vector<std::size_t> rowRuns;  // the first run of each row, and the end; empty: not found yet
        int draws = 0;
        void FindRuns();
        /// Counts a draw; finds the runs on the second.
        void Drawn();
    };
    /// The picture's texels x0..x0+w, y0..y0+h scaled to the size it is drawn at.
    using ScaledKey = std::tuple<const Texture*, int, int, int, int, int, int>;
    struct Scaled {
        Picture picture;
        bool drawnThisFrame = true;
    };
    /// A tint as 0..256 integer factors.
    struct Tint {
        int r, g, b, a;
        [[nodiscard]] bool isWhite() const noexcept { return r == 256 && g == 256 && b == 256 && a == 256; }
    };

    Picture& PictureOf(const Texture& texture);
    Picture& ScaledOf(const Texture& texture, const Picture& whole, int x0, int y0, int w, int h, int outW,
                      int outH);
    void CopyUpright(const Picture& picture, int srcX, int srcY, int w, int h, int left, int top, bool flipX,
                     bool flipY, Tint tint);
    void SampleAffine(const Picture& picture, std::span<const Vertex> v, glm::vec2 texel0, glm::vec2 texelU,
                      glm::vec2 texelV, Tint tint);

    std::uint32_t* frame;
    int width;
    int height;
    int pitch;
    std::unordered_map<const Texture*, Picture> pictures;
    std::map<ScaledKey, Scaled> scaled;
};

}  // namespace Engine
