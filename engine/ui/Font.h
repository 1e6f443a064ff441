#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// How the lines of a text block line up.
enum class LineAlign { Left, Center, Right };

/// The UI font (SDL2_ttf), read once through the file layer and opened once per pixel size, with
/// every glyph drawn once per size and outline, so a label whose text changes only places cached
/// glyphs. The file is the one given to SetPath, else the environment variable LUMEKO_FONT, else
/// the CJK font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc (on a phone, the package's asset
/// fonts/wqy-microhei.ttc). A file that cannot be opened gives one error line naming it and the
/// default font is used; without that one too, texts draw nothing.
class Font {
public:
#ifdef __ANDROID__
    static constexpr const char* kDefaultPath = "fonts/wqy-microhei.ttc";
#else
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif

    /// The largest font file read (the CJK fonts are 5 to 30 MB).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    /// The font file in use.
    [[nodiscard]] static std::string path();
    /// Uses another font file from now on (empty: back to LUMEKO_FONT or the default).
    static void SetPath(std::string file);
    /// True when the font file opens.
    [[nodiscard]] static bool IsAvailable();
    /// True when the font has a glyph for every character of the UTF-8 text.
    [[nodiscard]] static bool HasGlyphs(std::string_view utf8);
    /// One cached glyph picture (white on transparent) placed in a text block, in pixels from the
    /// block's top-left.
    struct PlacedGlyph {
        std::shared_ptr<const Texture> picture;
        int x = 0;
        int y = 0;
    };
    /// A text laid out from cached glyphs: the block's size in pixels and its glyphs. Drawing the
    /// glyphs one quad each costs no new picture when the text changes.
    struct Layout {
        int width = 0;
        int height = 0;
        std::vector<PlacedGlyph> glyphs;
    };
    /// Lays UTF-8 text (lines split at '\n') out at `pixelSize` pixels. outlinePixels > 0 gives the
    /// outline ring of that thickness instead of the letters (the block is larger by
    /// 2 * outlinePixels). Empty (width 0) for empty text or when the font is missing.
    [[nodiscard]] static Layout LayOut(std::string_view utf8, int pixelSize, int outlinePixels = 0,
                                       LineAlign align = LineAlign::Center);
};

}  // namespace Engine
