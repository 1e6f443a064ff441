#pragma once

#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

/// Keeps the draw calls of the last frame instead of drawing them (for tests of what is drawn).
class RecordingBackend final : public RenderBackend {
public:
    /// One DrawTriangles call, in raster pixels. The texture pointer is valid while the texture lives.
    struct DrawCall {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// The covered area in square raster pixels (sum of the triangles' areas).
        [[nodiscard]] float Area() const;
        /// The bounding box of the vertices, in raster pixels.
        [[nodiscard]] Rect Bounds() const;
    };

    [[nodiscard]] FrameKeeping keeping() const noexcept override { return FrameKeeping::EveryFrame; }
    void BeginFrame(Color clearColor) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void EndFrame() override { ++ended; }
    /// Always false: there is no picture.
    bool SaveScreenshot(const std::string& path) override;

    /// The calls of the frame being drawn or last drawn, in order.
    [[nodiscard]] const std::vector<DrawCall>& calls() const noexcept { return frame; }
    [[nodiscard]] Color background() const noexcept { return clear; }
    [[nodiscard]] int framesEnded() const noexcept { return ended; }

private:
    std::vector<DrawCall> frame;
    Color clear;
    int ended = 0;
};

}  // namespace Engine
