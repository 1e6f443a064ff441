#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

/// How the lines of a text block line up.
enum class LineAlign { Left, Center, Right };

/// The UI font (SDL2_ttf), opened once per pixel size and kept for the process, with every glyph
/// drawn once per size and outline, so a label whose text changes only composes cached glyphs.
/// The file is the one given to SetPath, else the environment variable LUMEKO_FONT, else the CJK
/// font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc. A file that cannot be opened gives one
/// error line naming it and the default font is used; without that one too, texts draw nothing.
class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// The font file in use.
    [[nodiscard]] static std::string path();
    /// Uses another font file from now on (empty: back to LUMEKO_FONT or the default).
    static void SetPath(std::string file);
    /// True when the font file opens.
    [[nodiscard]] static bool IsAvailable();
    /// True when the font has a glyph for every character of the UTF-8 text.
    [[nodiscard]] static bool HasGlyphs(std::string_view utf8);
    /// Rasterises UTF-8 text (lines split at '\n') in white on transparent, at `pixelSize` pixels.
    /// outlinePixels > 0 draws the outline ring of that thickness instead of the letters (the image
    /// is larger by 2 * outlinePixels). nullptr for empty text or when the font is missing.
    [[nodiscard]] static std::shared_ptr<const Texture> Rasterize(std::string_view utf8, int pixelSize,
                                                                  int outlinePixels = 0,
                                                                  LineAlign align = LineAlign::Center);
};

}  // namespace Engine
