#pragma once

#include <span>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Which frames a backend keeps: a window shows each one, while an offscreen picture or no picture
/// at all keeps only the frames whose picture is asked for, so the renderer skips drawing the rest.
enum class FrameKeeping { EveryFrame, RequestedOnly };

/// Where frames are drawn: a window, an offscreen surface or nowhere. Positions handed to a
/// backend are raster pixels of the logical screen (origin top-left, y down).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Which frames the renderer must draw into this backend.
    [[nodiscard]] virtual FrameKeeping keeping() const noexcept = 0;
    /// Starts a frame cleared to `background`.
    virtual void BeginFrame(Color background) = 0;
    /// Draws indexed triangles, alpha-blended, textured (nullptr: plain white) and tinted per vertex.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    /// Ends the frame (shows it in a window).
    virtual void EndFrame() = 0;
    /// Writes the last frame as a PNG; false, with an error line naming the path, when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace Engine
