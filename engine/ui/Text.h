#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Where a text block sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A text label (UTF-8, lines split at '\n') in the UI font, tinted by color and placed in its
/// rect by alignment; the text may overflow the rect. It is laid out at the canvas's pixel scale
/// from the font's cached glyphs, drawn one textured quad each (the outline's first), and the
/// layout kept until the text, size or outline changes.
class Text final : public Graphic {
public:
    Text() = default;
    Text(const Text& other);

    std::string text;
    /// Glyph height in canvas units.
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Thickness of an outline around the letters in canvas units; 0: none.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();

    /// The size of the rasterised block in canvas units for a canvas of this pixel scale.
    [[nodiscard]] glm::vec2 PreferredSize(float canvasScale = 1.0f);

    void OnDraw(RenderContext& context, const CanvasItem& item) override;

private:
    /// Runtime only: the laid-out glyphs and what they were laid out from.
    struct Raster {
        std::string text;
        int pixelSize = 0;
        int outlinePixels = 0;
        int align = -1;
        Font::Layout fill;
        Font::Layout outline;
    };
    const Raster& Rasterised(float canvasScale);
    Raster raster;
};

}  // namespace Engine
