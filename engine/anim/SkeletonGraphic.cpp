/*
 * Passes the frame's time step, bone queries and canvas drawing on to the player that Ready()
 * returns.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasItem.h"

namespace Engine {

glm::vec3 SkeletonGraphic::GetBoneWorldPosition(std::string_view boneName) {
    const glm::vec2 point = Ready().BonePosition(boneName, "SkeletonGraphic on '" + name() + "'");
    // The point comes back in skeleton space, so the transform is what makes it a world position.
    return transform()->TransformPoint(glm::vec3(point, 0.0f));
}

void SkeletonGraphic::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonGraphic::OnDraw(RenderContext& context, const CanvasItem& item) {
    Ready().Draw(context, item.localToWorld, DrawColor(item));
}

}  // namespace Engine
