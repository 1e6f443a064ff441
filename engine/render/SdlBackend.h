#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRaster.h"

// SDL stays out of the headers that others include: the backend's users hold its types by pointer.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine {

/// Draws with an SDL renderer into a window (the logical screen scaled to fit, letter-boxed),
/// or into an offscreen surface that needs no display: there quads are drawn by a SoftwareRaster
/// and only other triangles by SDL's software renderer.
class SdlBackend final : public RenderBackend {
public:
    /// An offscreen surface of width x height pixels; nullptr with an error line on failure. With
    /// RequestedOnly the surface holds only the frames whose screenshot was requested.
    static std::unique_ptr<SdlBackend> CreateSoftware(int width, int height,
                                                      FrameKeeping keeping = FrameKeeping::EveryFrame);
    /// Draws into an open window; the logical screen is scaled to fit it whole, with bars at the sides
    /// or at top and bottom where the window has another shape.
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, int logicalWidth,
                                                       int logicalHeight);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    [[nodiscard]] FrameKeeping keeping() const noexcept override { return frameKeeping; }
    void BeginFrame(Color background) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    /// The offscreen surface (nullptr for a window); holds the last frame after EndFrame.
    [[nodiscard]] SDL_Surface* surface() const noexcept { return target; }
    /// Textures on the GPU now (for tests).
    [[nodiscard]] std::size_t uploadedCount() const noexcept { return textures.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };
    SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, FrameKeeping keeping);
    SDL_Texture* Upload(const Texture& texture);
    /// Draws an upright, evenly tinted quad with a copy; false when the triangles are anything else.
    bool CopyAxisAlignedQuad(SDL_Texture* sdlTexture, const Texture& texture, std::span<const Vertex> v,
                             std::span<const int> indices);
    void DropExpiredTextures();

    SDL_Renderer* renderer;
    SDL_Surface* target;  // owned; nullptr when drawing into a window
    FrameKeeping frameKeeping;
    std::unique_ptr<SoftwareRaster> raster;  // offscreen only
    std::vector<SDL_Vertex> scratch;
    std::unordered_map<const Texture*, CachedTexture> textures;
    bool uploadedMade = false;  // the window's first frame has uploaded every texture made before it
};

}  // namespace Engine
