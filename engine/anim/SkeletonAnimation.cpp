/*
 * Connects the player to the scene: frame time goes in through Update, and drawing and bone
 * queries convert skeleton units to world space. At 100 units per world unit, a point at x = 250
 * lies 2.5 from the transform's origin before its own scale.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {
namespace {
constexpr float kWorldPerUnit = 1.0f / SkeletonAnimation::kUnitsPerWorldUnit;
const glm::mat3 kSkeletonToLocal(kWorldPerUnit, 0.0f, 0.0f, 0.0f, kWorldPerUnit, 0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

glm::vec3 SkeletonAnimation::GetBoneWorldPosition(std::string_view boneName) {
    return SkeletonToWorld(Ready().BonePosition(boneName, "SkeletonAnimation on '" + name() + "'"));
}

glm::vec3 SkeletonAnimation::SkeletonToWorld(glm::vec2 skeletonPoint) const {
    return transform()->TransformPoint(glm::vec3(skeletonPoint * kWorldPerUnit, 0.0f));
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::Draw(RenderContext& context) {
    // The rightmost matrix applies first: units are scaled down, then placed by the transform.
    Ready().Draw(context, RenderContext::ToAffine2D(transform()->localToWorldMatrix()) * kSkeletonToLocal,
                 color);
}

}  // namespace Engine
