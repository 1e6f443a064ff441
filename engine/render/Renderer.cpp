/*
 * Drives a frame through the backend in a fixed order: begin, world pass, screen pass, requested
 * screenshot, end. A frame that need not be kept only has its screen drawables laid out, and is
 * not counted as drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : output(std::move(backend)) {}

Renderer* Renderer::Get() { return Runtime::Exists() ? Runtime::Current().GetModule<Renderer>() : nullptr; }

void Renderer::Render() {
    if (!pendingShot && output->keeping() == FrameKeeping::RequestedOnly) {
        for (Drawable* drawable : Drawable::Listed(DrawPass::Screen)) drawable->LayOut();
        return;
    }
    Camera* camera = Camera::main();
    output->BeginFrame(camera ? camera->backgroundColor : Color::black());
    if (camera) {
        RenderContext world(*output, camera->WorldToRasterMatrix());
        for (Drawable* drawable : Drawable::Listed(DrawPass::World)) drawable->Draw(world);
    }
    RenderContext screen(*output, glm::mat3(1.0f));
    for (Drawable* drawable : Drawable::Listed(DrawPass::Screen)) drawable->Draw(screen);
    // The picture is taken before EndFrame, while a window's frame can still be read. The request
    // is dropped even when saving failed, so it is tried once.
    if (pendingShot) {
        lastShotSaved = output->SaveScreenshot(*pendingShot);
        pendingShot.reset();
    }
    output->EndFrame();
    ++frames;
}

bool Renderer::SaveScreenshot(const std::string& path) { return output->SaveScreenshot(path); }

// A second request before the next frame replaces the first.
void Renderer::RequestScreenshot(std::string path) { pendingShot = std::move(path); }

}  // namespace Engine
