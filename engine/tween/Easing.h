#pragma once

namespace Engine {

/// The shape of a tween's progress over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

/// Ease curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; OutBack overshoots on the way).
class Easing {
public:
    [[nodiscard]] static float Evaluate(Ease ease, float t) noexcept;
};

}  // namespace Engine
