#pragma once

#include <glm/mat3x3.hpp>

#include "engine/render/Rect.h"

namespace Engine {

class Graphic;

/// One graphic of a canvas as laid out this frame, in drawing order.
struct CanvasItem {
    Graphic* graphic = nullptr;
    /// The element's local units (canvas units) to the canvas's world space.
    glm::mat3 localToWorld{1.0f};
    /// The element's rect in local units.
    Rect rect;
    /// Product of the alphas of the canvas groups at and above the element.
    float alpha = 1.0f;
    /// False when a canvas group at or above says so.
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Raster pixels per canvas unit (text is rasterised at this scale).
    float canvasScale = 1.0f;
};

}  // namespace Engine
