#include "engine/anim/Bone.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Engine {

Bone::Bone(const BoneData& data, Bone* parent) : setup(&data), parentBone(parent) { SetToSetupPose(); }

void Bone::SetToSetupPose() noexcept { static_cast<LocalPose&>(*this) = *setup; }

void Bone::UpdateWorldTransform() noexcept {
    const glm::mat3 local = Matrix();
    world = parentBone ? parentBone->world * local : local;
}

float Bone::worldRotation() const noexcept {
    const float degrees = glm::degrees(std::atan2(world[0][1], world[0][0]));
    return degrees <= -180.0f ? degrees + 360.0f : degrees;  // atan2 answers -180 for a -0 y
}

glm::vec2 Bone::LocalToSkeleton(glm::vec2 local) const noexcept {
    const glm::vec3 point = world * glm::vec3(local, 1.0f);
    return {point.x, point.y};
}

}  // namespace Engine
