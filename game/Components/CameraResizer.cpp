/*
 * Sets the orthographic size of the camera on the same object in proportion to the screen height.
 */
#include "game/Components/CameraResizer.h"

#include "engine/core/Screen.h"

namespace Components {

void CameraResizer::Start() {
    _targetCamera = GetComponent<Engine::Camera>();
    AdjustCameraSize();
}

void CameraResizer::AdjustCameraSize() {
    if (!_targetCamera) return;
    // A height of 2400 gives 1.25, hence a size of 12; the casts prevent integer division.
    const float ratio = static_cast<float>(Engine::Screen::height()) / static_cast<float>(BaselineHeight);
    _targetCamera->SetOrthographicSize(ratio * BaselineSize);
}

}  // namespace Components
