#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Module.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

/// The render module (frame step 7): clears to the main camera's background, draws the main
/// camera's view of the world drawables, then the screen drawables (canvases), each in
/// sortingOrder and then creation order. Without a main camera only the screen pass is drawn. A
/// backend that keeps only requested frames is drawn into only for a frame whose screenshot is asked.
class Renderer final : public Module {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);

    /// The running runtime's renderer, or nullptr.
    static Renderer* Get();

    void Render() override;

    /// Writes the last drawn frame as a PNG now (software backend drawing every frame; a window's
    /// frame is gone once shown, so use RequestScreenshot there). False with an error line on failure.
    bool SaveScreenshot(const std::string& path);
    /// Writes the next frame as a PNG once it is drawn, before it is shown (any backend).
    void RequestScreenshot(std::string path);
    /// The result of the last requested screenshot: unset until one was taken.
    [[nodiscard]] std::optional<bool> screenshotSaved() const noexcept { return lastShotSaved; }

    [[nodiscard]] RenderBackend& backend() const noexcept { return *output; }
    /// Frames drawn so far.
    [[nodiscard]] int framesDrawn() const noexcept { return frames; }

private:
    std::unique_ptr<RenderBackend> output;
    std::optional<std::string> pendingShot;
    std::optional<bool> lastShotSaved;
    int frames = 0;
};

}  // namespace Engine
