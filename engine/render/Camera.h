#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace Engine {

/// An orthographic camera. The view is centred on the object's world position (rotation is
/// ignored) and is 2 * orthographicSize world units high; its width follows the screen's aspect.
/// Screen points are logical screen pixels with the origin at the bottom-left, y up.
class Camera final : public Behaviour {
public:
    /// The first active, enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* main();

    /// Half the view height, in world units.
    [[nodiscard]] float orthographicSize() const noexcept { return orthoSize; }
    /// Sets half the view height in world units; values at or below 0 are refused with an error line.
    void SetOrthographicSize(float size);

    /// The colour the frame is cleared to when this is the main camera.
    Color backgroundColor{0.05f, 0.07f, 0.16f, 1.0f};

    /// Screen width over height.
    [[nodiscard]] static float aspect() noexcept;
    /// Screen pixels per world unit (the same on both axes).
    [[nodiscard]] float pixelsPerUnit() const noexcept;
    /// World size of the view, in world units.
    [[nodiscard]] glm::vec2 viewSize() const noexcept;

    /// World point to screen pixels; z is the world z minus the camera's z.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// Screen pixels to a world point; z of the result is the camera's z plus the given z.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// World (x, y) to raster pixels (origin top-left, y down), the space backends draw in.
    [[nodiscard]] glm::mat3 WorldToRasterMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthoSize = 5.0f;
};

}  // namespace Engine
