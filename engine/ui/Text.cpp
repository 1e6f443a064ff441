/*
 * Lays out a text block in whole pixels for the canvas scale and draws it as glyph quads in canvas
 * units. Both PreferredSize and OnDraw go through Rasterised, which keeps one layout and rebuilds
 * it when its inputs differ. OnDraw then aligns the block in the item's rect, drawing the outline
 * before the letters so that they cover it.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace Engine {

// The kept layout is not copied; the copy builds its own on first use.
Text::Text(const Text& other)
    : Graphic(other),
      text(other.text),
      fontSize(other.fontSize),
      alignment(other.alignment),
      outlineWidth(other.outlineWidth),
      outlineColor(other.outlineColor) {}

const Text::Raster& Text::Rasterised(float canvasScale) {
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * canvasScale));
    // A thin outline stays visible: 0.3 units at scale 1 rounds to 0 pixels and is raised to 1.
    const int outlinePixels =
        outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * canvasScale))) : 0;
    const int align = static_cast<int>(alignment) % 3;
    // Only the horizontal alignment is part of the key, since the vertical one just moves the
    // finished block. One layout is kept, so asking for two scales in turn rebuilds it each time.
    if (raster.text == text && raster.pixelSize == pixelSize && raster.outlinePixels == outlinePixels &&
        raster.align == align)
        return raster;
    const auto lineAlign = static_cast<LineAlign>(align);
    raster =
        Raster{text,
               pixelSize,
               outlinePixels,
               align,
               Font::LayOut(text, pixelSize, 0, lineAlign),
               outlinePixels > 0 ? Font::LayOut(text, pixelSize, outlinePixels, lineAlign) : Font::Layout{}};
    return raster;
}

glm::vec2 Text::PreferredSize(float canvasScale) {
    if (canvasScale <= 0.0f) return {0.0f, 0.0f};
    const Raster& r = Rasterised(canvasScale);
    const Font::Layout& outer = r.outline.width > 0 ? r.outline : r.fill;
    return glm::vec2(outer.width, outer.height) / canvasScale;
}

void Text::OnDraw(RenderContext& context, const CanvasItem& item) {
    if (item.canvasScale <= 0.0f) return;
    const Raster& r = Rasterised(item.canvasScale);
    if (r.fill.width <= 0) return;
    const float unitsPerPixel = 1.0f / item.canvasScale;
    const glm::vec2 inner = glm::vec2(r.fill.width, r.fill.height) * unitsPerPixel;
    const glm::vec2 block =
        r.outline.width > 0 ? glm::vec2(r.outline.width, r.outline.height) * unitsPerPixel : inner;
    // TextAnchor runs row by row in threes, so its order matters here: LowerCenter is 7, giving
    // column 1 and row 2.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const Rect& box = item.rect;
    const float left = column == 0   ? box.x
                       : column == 1 ? box.center().x - block.x * 0.5f
                                     : box.xMax() - block.x;
    const float bottom = row == 2 ? box.y : row == 1 ? box.center().y - block.y * 0.5f : box.yMax() - block.y;
    const Color tint = DrawColor(item);
    // Each glyph sits at its place from the block's top-left (rows run down, canvas y up).
    const auto drawGlyphs = [&](const Font::Layout& layout, glm::vec2 topLeft, const Color& color) {
        static constexpr Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
        for (const Font::PlacedGlyph& glyph : layout.glyphs) {
            const glm::vec2 size = glm::vec2(glyph.picture->width(), glyph.picture->height()) * unitsPerPixel;
            // glyph.y counts pixels down from the top, while the quad wants its bottom edge. At
            // scale 2, a 20-pixel-high glyph with y 10 under a top of 100 starts at 95 and has its
            // bottom at 85.
            const glm::vec2 at = topLeft + glm::vec2(glyph.x, -glyph.y) * unitsPerPixel;
            context.DrawQuad(glyph.picture.get(), kWhole, Rect{at.x, at.y - size.y, size.x, size.y},
                             item.localToWorld, color);
        }
    };
    if (r.outline.width > 0) {
        Color ring = outlineColor;
        // The outline keeps its own colour but fades with the letters.
        ring.a *= tint.a;
        drawGlyphs(r.outline, {left, bottom + block.y}, ring);
    }
    // The letters sit centred in the outline ring.
    const glm::vec2 inset = (block - inner) * 0.5f;
    drawGlyphs(r.fill, {left + inset.x, bottom + inset.y + inner.y}, tint);
}

}  // namespace Engine
