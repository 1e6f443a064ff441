#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/anim/SkeletonComponent.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A skeleton in the UI, drawn by the canvas above it in hierarchy order, one skeleton unit per
/// canvas unit, tinted by `color` (and canvas group alpha). Plays in Update on scaled time times
/// `timeScale`, or on real time with `unscaledTime` (so it runs while the game is paused at time
/// scale 0). As a raycast target it takes clicks inside its RectTransform's rect.
class SkeletonGraphic final : public SkeletonComponent<Graphic> {
public:
    /// Plays on Time::unscaledDeltaTime() instead of the scaled frame time.
    bool unscaledTime = false;

    /// A bone's position in world space (z 0). An unknown bone is logged and answers the
    /// skeleton's origin.
    [[nodiscard]] glm::vec3 GetBoneWorldPosition(std::string_view boneName);

    void Update() override;
    void OnDraw(RenderContext& context, const CanvasItem& item) override;
};

}  // namespace Engine
