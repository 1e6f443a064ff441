#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Components {

/// Fits an orthographic camera to the screen height once, at its first frame: 9.6 world units of
/// half-height at 1920 pixels, so the world is drawn at 100 pixels per unit on every screen.
class CameraResizer : public Engine::Behaviour {
public:
    void Start() override;

private:
    void AdjustCameraSize();

    Engine::Ref<Engine::Camera> _targetCamera;
    static constexpr float BaselineSize = 9.6f;
    static constexpr int BaselineHeight = 1920;
};

}  // namespace Components
