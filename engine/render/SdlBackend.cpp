/*
 * Draws triangles through an SDL renderer, either into a window or into an offscreen ARGB surface.
 * Offscreen, a SoftwareRaster working on the surface's own pixels is offered each batch first.
 * What it refuses, and everything for a window, uses a cached SDL texture: upright quads become
 * rectangle copies and the rest goes to SDL as geometry. The cache is keyed by texture address and
 * guarded by a weak reference, and entries whose texture is gone are freed at the end of the
 * frame.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"
#include "engine/render/PngFile.h"

namespace Engine {
namespace {

// Values outside 0..1 are clamped first; 0.5 becomes 127.5 and rounds to 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Takes over both pointers, which the destructor releases. A null surface means a window, and then
// no raster is made.
SdlBackend::SdlBackend(SDL_Renderer* sdlRenderer, SDL_Surface* surface, FrameKeeping keeping)
    : renderer(sdlRenderer), target(surface), frameKeeping(keeping) {
    // SDL gives the pitch in bytes while the raster counts 32-bit pixels, hence the division by 4.
    if (target)
        raster = std::make_unique<SoftwareRaster>(static_cast<std::uint32_t*>(target->pixels), target->w,
                                                  target->h, target->pitch / 4);
}

std::unique_ptr<SdlBackend> SdlBackend::CreateSoftware(int width, int height, FrameKeeping keeping) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Debug::LogError(std::string("Cannot make the offscreen frame: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("Cannot start the software renderer: ") + SDL_GetError());
        // No SdlBackend owns the surface yet, so this path has to free it itself.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, surface, keeping));
}

std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, int logicalWidth,
                                                        int logicalHeight) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Where no accelerated renderer with vsync can be made, a software one still lets the window
    // be drawn into.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Debug::LogError(std::string("Cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL scales the logical screen into the window whatever its size, with bars where the shapes
    // differ, and maps mouse and touch points back into the logical screen.
    SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, nullptr, FrameKeeping::EveryFrame));
}

SdlBackend::~SdlBackend() {
    // Order matters: the textures belong to the renderer, and an offscreen renderer draws into the
    // surface, so the surface goes last.
    for (auto& [key, cached] : textures) SDL_DestroyTexture(cached.texture);
    SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
}

void SdlBackend::BeginFrame(Color background) {
    // Offscreen nothing is uploaded ahead, because the raster draws most quads without any SDL
    // texture.
    if (raster) {
        raster->Clear(background);
        return;
    }
    // A window's first frame uploads every picture made so far (the art is painted at start-up),
    // so no later frame, such as a scene's first, pays for putting its pictures on the GPU.
    if (!uploadedMade) {
        uploadedMade = true;
        for (const auto& texture : Texture::Live()) Upload(*texture);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                           ToByte(background.a));
    SDL_RenderClear(renderer);
}

// Returns the SDL texture for this picture, making it on first use. After a failed creation it
// logs, returns nullptr and caches nothing, so the next draw tries again. The texture must be held
// by a shared_ptr: otherwise weak_from_this is empty and the entry would be rebuilt at each use.
SDL_Texture* SdlBackend::Upload(const Texture& texture) {
    auto found = textures.find(&texture);
    if (found != textures.end()) {
        // The address may belong to a new texture once the old one is gone.
        if (found->second.source.lock().get() == &texture) return found->second.texture;
        SDL_DestroyTexture(found->second.texture);
        textures.erase(found);
    }
    // ARGB matches the offscreen surface, which lets SDL blend with its fast same-format blitters.
    SDL_Texture* uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              texture.width(), texture.height());
    if (!uploaded) {
        Debug::LogError("Cannot upload the texture '" + texture.name() + "': " + SDL_GetError());
        return nullptr;
    }
    const int pitch = texture.width() * 4;
    std::vector<std::uint32_t> argb(texture.pixels().size());
    // Both formats are packed 32-bit words, and alpha moves from the lowest byte to the highest:
    // 0x11223344 becomes 0x44112233.
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA8888, texture.pixels().data(),
                      pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    SDL_UpdateTexture(uploaded, nullptr, argb.data(), pitch);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    textures.emplace(&texture, CachedTexture{texture.weak_from_this(), uploaded});
    return uploaded;
}

// Reduces the four corners to a source rectangle, a target rectangle and two flip flags. On false
// nothing has been drawn and the caller must send the triangles as geometry; true also covers a
// quad without area, which needs no drawing.
bool SdlBackend::CopyAxisAlignedQuad(SDL_Texture* sdlTexture, const Texture& texture,
                                     std::span<const Vertex> v, std::span<const int> indices) {
    // The quad of RenderContext::DrawQuad: corners 0..3 around, triangles (0 1 2) (0 2 3).
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    // This form of std::equal compares the lengths too, so a shorter or longer index list is
    // refused without reading past its end.
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), std::begin(kQuad), std::end(kQuad)))
        return false;
    const bool sameColour = v[1].color == v[0].color && v[2].color == v[0].color && v[3].color == v[0].color;
    // The comparison is exact: corners that differ by the smallest fraction send the quad to the
    // geometry path.
    const bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                         v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
    const bool uvUpright =
        v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x && v[2].uv.y == v[3].uv.y && v[3].uv.x == v[0].uv.x;
    if (!sameColour || !upright || !uvUpright) return false;
    const float left = std::min(v[0].position.x, v[1].position.x),
                right = std::max(v[0].position.x, v[1].position.x);
    const float top = std::min(v[0].position.y, v[3].position.y),
                bottom = std::max(v[0].position.y, v[3].position.y);
    // A mirrored quad (flipX, negative scale) shows its texture mirrored.
    int flip = SDL_FLIP_NONE;
    // Mirroring the position and the texture coordinate together cancels out, so a flip is set
    // only when one of them runs backwards. Likewise in y: if corner 3 lies above corner 0 and
    // also has the smaller v, both tests are true and nothing flips.
    if ((v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((v[3].position.y < v[0].position.y) != (v[3].uv.y < v[0].uv.y)) flip |= SDL_FLIP_VERTICAL;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const float u0 = std::min(v[0].uv.x, v[1].uv.x), u1 = std::max(v[0].uv.x, v[1].uv.x);
    const float t0 = std::min(v[0].uv.y, v[3].uv.y), t1 = std::max(v[0].uv.y, v[3].uv.y);
    // The source is in whole texels: u from 0.25 to 0.75 of a texture 64 wide gives x = 16 and w =
    // 32. The target rectangle keeps its fractions.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                          static_cast<int>(std::lround((u1 - u0) * tw)),
                          static_cast<int>(std::lround((t1 - t0) * th))};
    const SDL_FRect target{left, top, right - left, bottom - top};
    if (source.w <= 0 || source.h <= 0 || target.w <= 0.0f || target.h <= 0.0f) return true;
    const Color& c = v[0].color;
    SDL_SetTextureColorMod(sdlTexture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(sdlTexture, ToByte(c.a));
    // The plain copy skips the software renderer's detour for flips through a scratch surface.
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer, sdlTexture, &source, &target);
    else
        SDL_RenderCopyExF(renderer, sdlTexture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    // The tint is state of the cached texture, which other draws share, so it is set back to
    // neutral and cannot carry over into a later one.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    return true;
}

// Tries the cheapest way first: the raster, then a rectangle copy, then general triangles. A null
// texture is replaced by the white one, so all three have something to sample and the vertex
// colours show as they are.
void SdlBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    const Texture& source = texture ? *texture : *Texture::White();
    // The raster refuses a batch before writing a pixel, so falling through to SDL does not draw
    // anything twice.
    if (raster && raster->DrawQuad(source, vertices, indices)) return;
    SDL_Texture* sdlTexture = Upload(source);
    if (!sdlTexture) return;
    // Upright quads (most sprites, images and every label) take SDL's much faster copy path.
    if (CopyAxisAlignedQuad(sdlTexture, source, vertices, indices)) return;
    scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratch[i] =
            SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                       SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       SDL_FPoint{v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer, sdlTexture, scratch.data(), static_cast<int>(scratch.size()), indices.data(),
                       static_cast<int>(indices.size()));
    // The raster writes the surface directly, so SDL's batched triangles must land first.
    if (raster) SDL_RenderFlush(renderer);
}

// Offscreen the surface already holds the picture and the raster just tidies its caches; a window
// has to present the frame.
void SdlBackend::EndFrame() {
    if (raster)
        raster->EndFrame();
    else
        SDL_RenderPresent(renderer);
    DropExpiredTextures();
}

// The map holds plain SDL pointers, so each texture is destroyed before its entry is erased.
void SdlBackend::DropExpiredTextures() {
    std::erase_if(textures, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// Offscreen the surface is written as it stands. A window's pixels are read back from the
// renderer, so there this has to run before EndFrame presents the frame, as Renderer::Render does.
bool SdlBackend::SaveScreenshot(const std::string& path) {
    if (target)
        return PngFile::Write(path, static_cast<const std::uint32_t*>(target->pixels), target->w, target->h,
                              target->pitch / 4);
    int w = 0, h = 0;
    // The picture takes the renderer's output size, which can differ from the logical screen's.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Debug::LogError("Cannot save the screenshot " + Quoted(path) + ": " + SDL_GetError());
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
        saved = PngFile::Write(path, static_cast<const std::uint32_t*>(shot->pixels), shot->w, shot->h,
                               shot->pitch / 4);
    else
        Debug::LogError("Cannot save the screenshot " + Quoted(path) + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace Engine
