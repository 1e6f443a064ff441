#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// How an image covers its rect.
enum class ImageType {
    /// The sprite stretched over the whole rect.
    Simple,
    /// Only the fillAmount part of the rect, cut by fillMethod.
    Filled,
};

/// The cut of a filled image.
enum class FillMethod {
    /// Grows from the left (fillOrigin 0) or the right (fillOrigin 1).
    Horizontal,
    /// Grows from the bottom (fillOrigin 0) or the top (fillOrigin 1).
    Vertical,
    /// A sector about the centre, from the bottom (fillOrigin 0), right (1), top (2) or left (3);
    /// the angle is measured on the rect squashed to a square, so the covered area is exactly
    /// fillAmount of the rect at every eighth of a turn.
    Radial360,
};

/// Draws a sprite (or, without one, a plain rectangle) over its RectTransform's rect, tinted by color.
class Image final : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    /// Radial360: the sector grows clockwise.
    bool fillClockwise = true;

    /// The covered part of a filled image, 0..1.
    [[nodiscard]] float fillAmount() const noexcept { return fill; }
    /// Sets the covered part; values outside 0..1 are clamped.
    void SetFillAmount(float value) noexcept;
    /// Sizes the RectTransform to the sprite's pixels (at 100 pixels per unit: one canvas unit per
    /// pixel). Without a sprite or a RectTransform, an error line.
    void SetNativeSize();

    /// The triangles this image draws over `rect` (local units), tinted: what OnDraw hands to the
    /// context. Empty when a filled image's fillAmount is 0.
    void BuildMesh(const Rect& rect, Color tint, std::vector<Vertex>& vertices,
                   std::vector<int>& indices) const;

    void OnDraw(RenderContext& context, const CanvasItem& item) override;

private:
    float fill = 1.0f;
};

}  // namespace Engine
