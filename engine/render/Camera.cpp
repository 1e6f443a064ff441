/*
 * Maps between world units and screen pixels through one scale, pixelsPerUnit, taken from the
 * screen height and half the view height, so a wider screen shows more world rather than
 * stretching it. Enabled cameras sit in a shared list that main searches. Each conversion reads
 * the transform and Screen afresh, so nothing needs updating after a move or a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {
// Enabled cameras in the order they were enabled; main() picks the first tagged one.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetOrthographicSize(float size) {
    // Negated so that NaN, which fails every comparison, is refused too; pixelsPerUnit divides by
    // this value.
    if (!(size > 0.0f)) {
        Debug::LogError("Camera '" + name() + "': orthographic size must be above 0, not " +
                        std::to_string(size));
        return;
    }
    orthoSize = size;
}

float Camera::aspect() noexcept {
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

float Camera::pixelsPerUnit() const noexcept {
    // On a screen 1920 high with half-height 5, this is 1920 / 10 = 192 pixels per unit.
    return static_cast<float>(Screen::height()) / (2.0f * orthoSize);
}

glm::vec2 Camera::viewSize() const noexcept { return {2.0f * orthoSize * aspect(), 2.0f * orthoSize}; }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
            (world.y - eye.y) * ppu + static_cast<float>(Screen::height()) * 0.5f, world.z - eye.z};
}

// The inverse of WorldToScreenPoint: at 1080 x 1920 and 192 pixels per unit, screen x 732 is (732
// - 540) / 192 = 1 unit right of the eye.
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    return {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / ppu + eye.x,
            (screen.y - static_cast<float>(Screen::height()) * 0.5f) / ppu + eye.y, eye.z + screen.z};
}

glm::mat3 Camera::WorldToRasterMatrix() const {
    const glm::vec3 eye = transform()->position();
    const float ppu = pixelsPerUnit();
    // Column-major: x scales by ppu, y flips, and the eye lands on the screen's centre.
    glm::mat3 m(1.0f);
    m[0][0] = ppu;
    m[1][1] = -ppu;
    m[2][0] = static_cast<float>(Screen::width()) * 0.5f - eye.x * ppu;
    // The eye's y is added because the axis is flipped: raster y = height / 2 - (world y - eye y)
    // * ppu.
    m[2][1] = static_cast<float>(Screen::height()) * 0.5f + eye.y * ppu;
    return m;
}

}  // namespace Engine
