#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSource.h"

namespace Engine {
namespace {

/// Open fonts by pixel size, for the current file; closed at exit.
struct FontState {
    std::string overridePath;
    // The font file's bytes, read once through the file layer (on a phone, from the assets); every
    // size opened reads from them, so they live as long as the fonts.
    std::string loadedPath;
    std::string bytes;
    std::map<int, TTF_Font*> bySize;
    std::set<std::string> reported;  // files already named in an error line
    bool ttfStarted = false;

    ~FontState() {
        CloseAll();
        if (ttfStarted) TTF_Quit();
    }
    void CloseAll() {
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
        bySize.clear();
        loadedPath.clear();
        bytes.clear();
    }
};

FontState& State() {
    static FontState state;
    return state;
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
    if (state.loadedPath != file) {
        FileSource::Result read = FileSource::Folder({}).Read(file);
        if (read.status == FileSource::Status::Read) {
            state.bytes = std::move(read.bytes);
            state.loadedPath = file;
        } else {
            problem = read.error;
        }
    }
    TTF_Font* font =
        problem.empty()
            ? TTF_OpenFontRW(SDL_RWFromConstMem(state.bytes.data(), static_cast<int>(state.bytes.size())), 1,
                             pixelSize)
            : nullptr;
    if (problem.empty() && !font) problem = TTF_GetError();
    if (!font) {
        if (state.reported.insert(file).second)
            Debug::LogError("Cannot open the UI font '" + file + "' (" + problem +
                            "); install fonts-wqy-microhei or set LUMEKO_FONT to a .ttf/.ttc file");
        return nullptr;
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

std::shared_ptr<const Texture> Font::Rasterize(std::string_view utf8, int pixelSize, int outlinePixels,
                                               LineAlign align) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* font = Open(pixelSize);
    if (!font) return nullptr;
    static constexpr int kAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                      TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAligns[static_cast<int>(align)]);
    TTF_SetFontOutline(font, std::max(0, outlinePixels));
    const std::string text(utf8);
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    TTF_SetFontOutline(font, 0);
    if (!glyphs) {
        Debug::LogError("Cannot draw the text '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        Debug::LogError("Cannot draw the text '" + text + "': " + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Texture::FromPixels(w, h, std::move(pixels), "text '" + text + "'");
}

}  // namespace Engine
