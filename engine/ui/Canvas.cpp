/*
 * Places a root canvas, lays out the tree below it and gathers its graphics as items that carry
 * rect, matrix and inherited group state. Collect and LayOut share the recursive Visit, with or
 * without an output list, so drawing and position queries see the same layout. Place has to run
 * before Visit, because the matrices below build on the canvas transform. The static element
 * queries lay out the root canvases first, then convert local points to raster and on to screen
 * coordinates.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
float ScreenW() { return static_cast<float>(Screen::width()); }
float ScreenH() { return static_cast<float>(Screen::height()); }
}  // namespace

bool Canvas::isRootCanvas() const {
    for (const Transform* up = transform()->parent(); up; up = up->parent())
        if (up->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::camera() const {
    if (renderMode == CanvasMode::Overlay) return nullptr;
    if (Camera* chosen = worldCamera.get()) return chosen;
    return Camera::main();
}

bool Canvas::isPlaced() const { return renderMode == CanvasMode::Overlay || camera() != nullptr; }

float Canvas::FitScale(glm::vec2 reference) {
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    return std::min(ScreenW() / reference.x, ScreenH() / reference.y);
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasMode::World) {
        const Camera* cam = camera();
        // The absolute value keeps the factor from going negative when the object is flipped by a
        // negative y scale.
        return cam ? cam->pixelsPerUnit() * std::abs(transform()->lossyScale().y) : 1.0f;
    }
    return FitScale(referenceResolution);
}

glm::vec2 Canvas::size() const {
    if (renderMode == CanvasMode::World) return referenceResolution;
    // On a 540 by 1200 screen with a 1080 by 1920 reference the scale is min(0.5, 0.625) = 0.5, so
    // the canvas is 1080 by 2400 units and the extra room is all in the height.
    return {ScreenW() / scaleFactor(), ScreenH() / scaleFactor()};
}

glm::mat3 Canvas::WorldToRasterMatrix() const {
    if (const Camera* cam = camera()) return cam->WorldToRasterMatrix();
    glm::mat3 m(1.0f);  // overlay world space is screen pixels, y up
    // Together with the next line this maps y to ScreenH minus y: on a screen 1920 high, world y
    // 1900 becomes raster y 20. glm indexes columns first, so m[2] holds the translation.
    m[1][1] = -1.0f;
    m[2][1] = ScreenH();
    return m;
}

void Canvas::Place() {
    if (renderMode == CanvasMode::World) return;  // it stays where its object is
    glm::vec3 position{ScreenW() * 0.5f, ScreenH() * 0.5f, 0.0f};
    float scale = scaleFactor();
    if (const Camera* cam = camera()) {
        // World units per canvas unit: the canvas spans the camera's view at any camera size.
        const glm::vec3 eye = cam->transform()->position();
        position = {eye.x, eye.y, 0.0f};
        // At 0.5 pixels per canvas unit and 100 pixels per world unit, one canvas unit becomes
        // 0.005 world units.
        scale /= cam->pixelsPerUnit();
    }
    Transform* own = transform();
    glm::vec3 parentScale{1.0f};
    if (const Transform* parent = own->parent()) parentScale = parent->lossyScale();
    own->SetPosition(position);
    own->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Dividing by the parent's scale keeps the canvas at its intended world size: 0.5 under a
    // parent scaled by 2 is stored as 0.25.
    own->SetLocalScale(glm::vec3(scale) / parentScale);
}

std::vector<CanvasItem> Canvas::Collect() {
    std::vector<CanvasItem> out;
    // A nested canvas returns nothing here, since its root visits it as a plain node and its
    // graphics would otherwise be drawn twice.
    if (!isRootCanvas() || !isPlaced()) return out;
    Place();
    CanvasItem root;
    root.canvasScale = scaleFactor();
    Visit(gameObject(), root, &out);
    return out;
}

void Canvas::LayOut() {
    if (!isRootCanvas() || !isPlaced()) return;
    Place();
    Visit(gameObject(), CanvasItem{}, nullptr);
}

void Canvas::Visit(GameObject* object, const CanvasItem& inherited, std::vector<CanvasItem>* out) const {
    Transform* node = object->transform();
    auto* layout = object->GetComponent<RectTransform>();
    if (layout && object != gameObject()) {
        // Parents are laid out before their children are visited, so this frame is already
        // current.
        const RectTransform::ParentFrame frame = RectTransform::FrameOf(node->parent());
        // Fit changes sizeDelta, so it has to come before ApplyLayout for the new size to count in
        // this pass.
        if (const auto* fitter = object->GetComponent<AspectRatioFitter>()) fitter->Fit(frame);
        layout->ApplyLayout(frame);
    }
    // Each node works on its own copy, so group settings reach its subtree but not its siblings.
    CanvasItem here = inherited;
    if (out) Gather(object, layout, here, *out);
    for (int i = 0; i < node->childCount(); ++i) {
        GameObject* child = node->GetChild(i)->gameObject();
        // An inactive child cuts off its whole subtree, so checking activeSelf at each level is
        // enough.
        if (child->activeSelf()) Visit(child, here, out);
    }
}

void Canvas::Gather(GameObject* object, const RectTransform* layout, CanvasItem& here,
                    std::vector<CanvasItem>& out) const {
    bool hasGraphic = false;
    // Groups are folded in before any item is pushed, so a CanvasGroup listed after a graphic on
    // the same object still affects it. Nested alphas multiply (0.5 inside 0.5 gives 0.25), and a
    // flag once false stays false further down.
    for (const auto& component : object->Components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->isActiveAndEnabled()) {
            here.alpha *= group->alpha;
            here.interactable = here.interactable && group->interactable;
            here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
        }
        hasGraphic = hasGraphic || dynamic_cast<Graphic*>(component.get()) != nullptr;
    }
    // By now the group state is in here, so children inherit it even from an object that draws
    // nothing.
    if (!hasGraphic) return;
    here.localToWorld = RenderContext::ToAffine2D(object->transform()->localToWorldMatrix());
    if (object == gameObject()) {
        const glm::vec2 s = size();
        // The canvas rect is centred on its origin, so a 1080 by 2400 canvas starts at (-540,
        // -1200).
        here.rect = {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    } else {
        here.rect = layout ? layout->rect() : Rect{};
    }
    for (const auto& component : object->Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic && graphic->isActiveAndEnabled()) {
            here.graphic = graphic;
            // The item is copied, so here can be reused for the object's next graphic and then for
            // its children.
            out.push_back(here);
        }
}

void Canvas::Draw(RenderContext& context) {
    const std::vector<CanvasItem> items = Collect();
    if (items.empty()) return;
    RenderContext canvasContext(context.backend(), WorldToRasterMatrix());
    // Fully faded items are skipped only here; Collect still returns them.
    for (const CanvasItem& item : items)
        if (item.alpha > 0.0f) item.graphic->OnDraw(canvasContext, item);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Drawable* drawable : Drawable::Listed(DrawPass::Screen))
        if (auto* canvas = dynamic_cast<Canvas*>(drawable); canvas && canvas->isRootCanvas())
            out.push_back(canvas);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) canvas->LayOut();
}

const Canvas* Canvas::RasterOf(const Component* element, glm::mat3& localToRaster) {
    const Canvas* canvas = nullptr;
    for (const Transform* up = element ? element->transform() : nullptr; up; up = up->parent())
        if (const auto* found = up->gameObject()->GetComponent<Canvas>()) canvas = found;  // the outermost
    if (!canvas) {
        Debug::LogError(std::string("Canvas: '") + (element ? element->name() : "null") +
                        "' is on no canvas");
        return nullptr;
    }
    // The layout has to run before the matrix is read, as it can move the element and the canvas.
    ForceUpdateCanvases();
    localToRaster =
        canvas->WorldToRasterMatrix() * RenderContext::ToAffine2D(element->transform()->localToWorldMatrix());
    return canvas;
}

glm::vec2 Canvas::ScreenCenterOf(const Component* element) {
    glm::mat3 toRaster(1.0f);
    if (!RasterOf(element, toRaster)) return {-1.0f, -1.0f};
    const auto* layout = element->GetComponent<RectTransform>();
    const glm::vec2 local = layout ? layout->rect().center() : glm::vec2(0.0f);
    const glm::vec2 raster = RenderContext::Apply(toRaster, local);
    // Raster y runs down and screen y up, so raster y 20 on a screen 1920 high becomes 1900.
    return {raster.x, static_cast<float>(Screen::height()) - raster.y};
}

Rect Canvas::ScreenRectOf(const Component* element) {
    glm::mat3 toRaster(1.0f);
    if (!RasterOf(element, toRaster)) return {-1.0f, -1.0f, 0.0f, 0.0f};
    const auto* layout = element->GetComponent<RectTransform>();
    const Rect local = layout ? layout->rect() : Rect{};
    // Starting at the opposite extremes lets the first corner set both bounds.
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    // All four corners are needed because under rotation two opposite ones no longer span the box.
    for (const glm::vec2 corner : {glm::vec2{local.x, local.y}, glm::vec2{local.xMax(), local.y},
                                   glm::vec2{local.x, local.yMax()}, glm::vec2{local.xMax(), local.yMax()}}) {
        const glm::vec2 raster = RenderContext::Apply(toRaster, corner);
        const glm::vec2 screen{raster.x, static_cast<float>(Screen::height()) - raster.y};
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Engine
