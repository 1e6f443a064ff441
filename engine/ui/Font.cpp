#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"
#include "engine/files/FileSource.h"

namespace Engine {
namespace {

/// One character drawn once at one size and outline: white with its coverage as alpha, in a cell
/// as tall as the font (taller by twice the outline), placed at the pen position. A character that
/// leaves no cell (nullptr picture) only moves the pen.
struct Glyph {
    std::shared_ptr<const Texture> picture;
    int width = 0;
    int advance = 0;
};

/// Open fonts by pixel size and their drawn glyphs, for the current file; closed at exit.
struct FontState {
    std::string overridePath;
    // Font files' bytes by path, read once through the file layer (on a phone, from the assets);
    // every size opened reads from them, so they live as long as the fonts.
    std::map<std::string, std::string> files;
    std::map<int, TTF_Font*> bySize;
    std::map<std::tuple<int, int, Uint32>, Glyph> glyphs;  // by pixel size, outline, character
    std::set<std::string> reported;                        // files already named in an error line
    bool ttfStarted = false;

    ~FontState() {
        CloseAll();
        if (ttfStarted) TTF_Quit();
    }
    void CloseAll() {
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
        bySize.clear();
        glyphs.clear();
        files.clear();
    }
};

FontState& State() {
    static FontState state;
    return state;
}

/// `file` at one size, from its bytes; nullptr with `problem` set when it cannot be read or opened.
TTF_Font* OpenFile(FontState& state, const std::string& file, int pixelSize, std::string& problem) {
    auto found = state.files.find(file);
    if (found == state.files.end()) {
        FileSource::Result read = FileSource::Folder({}).Read(file, Font::kMaxFileBytes);
        if (read.status != FileSource::Status::Read) {
            problem = read.error;
            return nullptr;
        }
        found = state.files.emplace(file, std::move(read.bytes)).first;
    }
    const std::string& bytes = found->second;
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (!font) problem = TTF_GetError();
    return font;
}

TTF_Font* Open(int pixelSize) {
    FontState& state = State();
    if (auto found = state.bySize.find(pixelSize); found != state.bySize.end()) return found->second;
    if (!state.ttfStarted) {
        if (TTF_Init() != 0) {
            if (state.reported.insert("").second)
                Debug::LogError(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        state.ttfStarted = true;
    }
    const std::string file = Font::path();
    std::string problem;
    TTF_Font* font = OpenFile(state, file, pixelSize, problem);
    if (!font) {
        const bool fallBack = file != Font::kDefaultPath;
        if (state.reported.insert(file).second)
            Debug::LogError("Cannot open the UI font " + Quoted(file) + " (" + problem + "); " +
                            (fallBack ? std::string("using ") + Font::kDefaultPath + " instead"
                                      : "install fonts-wqy-microhei or set LUMEKO_FONT to a .ttf/.ttc file"));
        // Texts in the default font rather than none at all.
        if (fallBack) font = OpenFile(state, Font::kDefaultPath, pixelSize, problem);
        if (!font) {
            if (fallBack && state.reported.insert(Font::kDefaultPath).second)
                Debug::LogError("Cannot open the UI font " + Quoted(Font::kDefaultPath) + " either (" +
                                problem + "); install fonts-wqy-microhei");
            return nullptr;
        }
    }
    state.bySize.emplace(pixelSize, font);
    return font;
}

/// Decodes UTF-8; malformed bytes read as U+FFFD.
std::vector<Uint32> CodePoints(std::string_view utf8) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        Uint32 code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

/// The glyph of one character, drawn by SDL_ttf the first time it is asked for; nullptr (with an
/// error line) when it cannot be drawn.
const Glyph* GlyphOf(TTF_Font* font, int pixelSize, int outline, Uint32 code) {
    FontState& state = State();
    const auto key = std::make_tuple(pixelSize, outline, code);
    if (auto found = state.glyphs.find(key); found != state.glyphs.end()) return &found->second;
    TTF_SetFontOutline(font, outline);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!argb || TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        if (argb) SDL_FreeSurface(argb);
        Debug::LogError("Cannot draw the character U+" + std::to_string(code) + ": " + TTF_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w * argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            pixels[static_cast<std::size_t>(y * argb->w + x)] = 0xFFFFFF00u | row[x] >> 24;
    }
    Glyph glyph{argb->w > 0 && argb->h > 0 ? Texture::FromPixels(argb->w, argb->h, std::move(pixels),
                                                                 "glyph U+" + std::to_string(code))
                                           : nullptr,
                argb->w, advance};
    SDL_FreeSurface(argb);
    return &state.glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace

std::string Font::path() {
    if (!State().overridePath.empty()) return State().overridePath;
    if (const char* fromEnv = std::getenv("LUMEKO_FONT"); fromEnv && *fromEnv) return fromEnv;
    return kDefaultPath;
}

void Font::SetPath(std::string file) {
    State().CloseAll();
    State().overridePath = std::move(file);
}

bool Font::IsAvailable() { return Open(16) != nullptr; }

bool Font::HasGlyphs(std::string_view utf8) {
    TTF_Font* font = Open(16);
    if (!font) return false;
    for (Uint32 code : CodePoints(utf8))
        if (code != '\n' && !TTF_GlyphIsProvided32(font, code)) return false;
    return true;
}

Font::Layout Font::LayOut(std::string_view utf8, int pixelSize, int outlinePixels, LineAlign align) {
    if (utf8.empty() || pixelSize <= 0) return {};
    TTF_Font* font = Open(pixelSize);
    if (!font) return {};
    const int outline = std::max(0, outlinePixels);
    // Lay the lines out from the cached glyphs, pen by pen with the font's kerning.
    struct Placed {
        const Glyph* glyph;
        int x;
    };
    std::vector<std::vector<Placed>> lines(1);
    std::vector<int> widths(1, 0);
    int pen = 0;
    Uint32 previous = 0;
    for (Uint32 code : CodePoints(utf8)) {
        if (code == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            pen = 0;
            previous = 0;
            continue;
        }
        const Glyph* glyph = GlyphOf(font, pixelSize, outline, code);
        if (!glyph) continue;
        if (previous) pen = std::max(0, pen + TTF_GetFontKerningSizeGlyphs32(font, previous, code));
        lines.back().push_back({glyph, pen});
        widths.back() = std::max(widths.back(), pen + glyph->width);
        pen += glyph->advance;
        previous = code;
    }
    Layout layout;
    layout.width = *std::max_element(widths.begin(), widths.end());
    if (layout.width <= 0) return {};
    const int lineSkip = TTF_FontLineSkip(font);
    layout.height = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * outline;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int spare = layout.width - widths[line];
        const int shift = align == LineAlign::Left ? 0 : align == LineAlign::Center ? spare / 2 : spare;
        for (const Placed& placed : lines[line])
            if (placed.glyph->picture)
                layout.glyphs.push_back(
                    {placed.glyph->picture, shift + placed.x, lineSkip * static_cast<int>(line)});
    }
    return layout;
}

}  // namespace Engine
