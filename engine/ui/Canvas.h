#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasItem.h"

namespace Engine {

class GameObject;
class RectTransform;

/// How a canvas maps onto the screen. Overlay and camera canvases share one rule: the reference
/// screen is scaled uniformly by the smaller of the screen-to-reference width and height ratios, so
/// the whole reference layout fits on every screen; the canvas is the screen in those units (the
/// reference size along one side, more along the other), and anchors spread over the extra room.
enum class CanvasMode {
    /// The canvas object is placed so that world positions of its elements are screen pixels
    /// (origin bottom-left, y up).
    Overlay,
    /// Follows a camera: the canvas object sits at the camera's x/y, scaled to cover the camera's
    /// view, so an element given a world position shows over that point of the world whatever the
    /// camera's size.
    Camera,
    /// Lies in the world where its object is (a health bar over a character): its object's scale
    /// maps canvas units to world units (0.01: 100 a unit), its rect is referenceResolution, and
    /// it is drawn through the main camera (or worldCamera).
    World,
};

/// The root of a UI tree. Canvases are drawn after the world, in sortingOrder; inside one, graphics
/// are drawn in hierarchy order. The canvas drives its own object's Transform (a RectTransform on
/// it is ignored); it works as a child of any object. A Canvas below another canvas is a plain
/// node of that canvas.
class Canvas final : public Drawable {
public:
    CanvasMode renderMode = CanvasMode::Overlay;
    /// Overlay and camera modes: the reference screen in canvas units, fitted to the screen.
    /// World: the canvas rect in canvas units.
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    /// Camera and world modes: the camera to follow or draw through; unset: the main camera.
    Ref<Camera> worldCamera;

    [[nodiscard]] DrawPass pass() const noexcept override { return DrawPass::Screen; }
    void Draw(RenderContext& context) override;
    /// Places the canvas object and lays out every RectTransform below, as drawing does.
    void LayOut() override;

    /// True unless another canvas lies above this one.
    [[nodiscard]] bool isRootCanvas() const;
    /// The camera a camera-mode canvas follows or a world canvas is seen through (nullptr in overlay
    /// mode or without one).
    [[nodiscard]] Camera* camera() const;
    /// The canvas size in canvas units (overlay and camera: the screen over the scale).
    [[nodiscard]] glm::vec2 size() const;
    /// Raster pixels per canvas unit.
    [[nodiscard]] float scaleFactor() const;
    /// Screen pixels per reference pixel when a `reference` layout is fitted whole onto the screen:
    /// the smaller of the width and height ratios (1 for an empty reference).
    [[nodiscard]] static float FitScale(glm::vec2 reference);
    /// The canvas's world space to raster pixels (origin top-left, y down).
    [[nodiscard]] glm::mat3 WorldToRasterMatrix() const;
    /// False for a camera or world canvas without a camera: it is neither drawn nor hit.
    [[nodiscard]] bool isPlaced() const;

    /// Places the canvas object, lays out every RectTransform below, and returns the graphics to
    /// draw in drawing order (active objects and enabled graphics only).
    std::vector<CanvasItem> Collect();

    /// Enabled root canvases in drawing order (sortingOrder, then creation).
    [[nodiscard]] static std::vector<Canvas*> RootCanvases();
    /// Lays out every root canvas now (before the frame does it), e.g. to read element positions.
    static void ForceUpdateCanvases();
    /// The screen point (origin bottom-left) at the centre of a UI element's rect, after laying out
    /// the canvases: where a tap lands on it. An element on no canvas gives an error line and (-1, -1).
    [[nodiscard]] static glm::vec2 ScreenCenterOf(const Component* element);
    /// The screen box (origin bottom-left) around a UI element's rect, after laying out the
    /// canvases. An element on no canvas gives an error line and an empty rect at (-1, -1).
    [[nodiscard]] static Rect ScreenRectOf(const Component* element);

private:
    /// The outermost canvas above `element` and its local-to-raster matrix, after laying out the
    /// canvases; no canvas: an error line and nullptr.
    static const Canvas* RasterOf(const Component* element, glm::mat3& localToRaster);
    void Place();
    /// Lays out the object's subtree; with `out`, also gathers its graphics in drawing order.
    void Visit(GameObject* object, const CanvasItem& inherited, std::vector<CanvasItem>* out) const;
    /// Adds the object's CanvasGroups to `here` and its enabled graphics to `out`.
    void Gather(GameObject* object, const RectTransform* layout, CanvasItem& here,
                std::vector<CanvasItem>& out) const;
};

}  // namespace Engine
