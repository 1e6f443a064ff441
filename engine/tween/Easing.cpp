/*
 * Computes polynomial ease curves from t without clamping, so the caller must keep t in 0..1.
 */
#include "engine/tween/Easing.h"

namespace Engine {
namespace {
// The usual overshoot of a back ease: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Easing::Evaluate(Ease ease, float t) noexcept {
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - rest * rest;
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
        case Ease::OutCubic:
            return 1.0f - rest * rest * rest;
        case Ease::OutBack: {
            // u runs from -1 to 0; at the start the terms are 1 - 2.70158 + 1.70158 = 0.
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace Engine
