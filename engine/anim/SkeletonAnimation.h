#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/anim/SkeletonComponent.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A skeleton in the scene: plays its AnimationState on scaled time (Time::deltaTime() times
/// `timeScale`) in Update and draws its attachments as cut-out sprites at its transform, 100
/// skeleton units per world unit (like sprites), in the world pass by sortingOrder.
class SkeletonAnimation final : public SkeletonComponent<Drawable> {
public:
    /// Skeleton units (art pixels) per world unit.
    static constexpr float kUnitsPerWorldUnit = 100.0f;

    /// Multiplies every slot's colour when drawn.
    Color color = Color::white();

    /// A bone's position in world space (z 0). An unknown bone is logged and answers the
    /// skeleton's origin.
    [[nodiscard]] glm::vec3 GetBoneWorldPosition(std::string_view boneName);
    /// A point of skeleton space in world space.
    [[nodiscard]] glm::vec3 SkeletonToWorld(glm::vec2 skeletonPoint) const;

    void Update() override;
    void Draw(RenderContext& context) override;
};

}  // namespace Engine
