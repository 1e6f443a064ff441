#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace Content {

/// Grows a backdrop picture that the camera carries to at least the width of the main camera's
/// view, its shape kept, so that no edge of it shows on a wide screen. The scale it was built at is
/// the least it is drawn at.
class SpanTheView : public Engine::Behaviour {
public:
    /// Puts the behaviour on the picture's object, keeping its present scale as the least.
    static void Add(Engine::SpriteRenderer* picture);

    void LateUpdate() override;

private:
    float leastScale = 1.0f;
};

}  // namespace Content
