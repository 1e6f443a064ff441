#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

/// Draws nothing: for headless runs that need no picture, and fast tests. The renderer skips the
/// draw pass for it but for a frame whose screenshot is asked for (which then fails).
class NullBackend final : public RenderBackend {
public:
    [[nodiscard]] FrameKeeping keeping() const noexcept override { return FrameKeeping::RequestedOnly; }
    void BeginFrame(Color /*background*/) override {}
    void DrawTriangles(const Texture* /*texture*/, std::span<const Vertex> /*vertices*/,
                       std::span<const int> /*indices*/) override {}
    void EndFrame() override {}
    /// Always false: there is no picture.
    bool SaveScreenshot(const std::string& path) override;
};

}  // namespace Engine
