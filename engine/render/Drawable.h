#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderContext.h"

namespace Engine {

/// Which pass draws a drawable: the main camera's view of the world, or the screen after it.
enum class DrawPass { World, Screen };

/// Base of everything the Renderer draws (sprites, skeletons, canvases). While active and enabled
/// it is listed for drawing; each pass draws its drawables in sortingOrder, then creation order.
class Drawable : public Behaviour {
public:
    /// Lower numbers are drawn first (further back).
    int sortingOrder = 0;

    /// The pass that draws this drawable.
    [[nodiscard]] virtual DrawPass pass() const noexcept { return DrawPass::World; }
    /// Draws itself. World pass: the context maps world units; screen pass: raster pixels.
    virtual void Draw(RenderContext& context) = 0;
    /// Brings up to date, on every frame whether drawn or not, what drawing would also update and
    /// game code may read (a canvas places itself and lays out its rects). Nothing by default.
    virtual void LayOut() {}

    /// The drawables of one pass, in drawing order.
    [[nodiscard]] static std::vector<Drawable*> Listed(DrawPass pass);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Drawable() = default;
    Drawable(const Drawable& other) = default;
};

}  // namespace Engine
