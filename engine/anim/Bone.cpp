/*
 * Turns each bone's local pose into a skeleton-space matrix, redoing the work only where a pose or
 * a parent changed. Bones must be updated parents first, since a child reads its parent's `world`
 * and `moved` from the same pass.
 */
#include "engine/anim/Bone.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/trigonometric.hpp>

namespace Engine {

Bone::Bone(const BoneData& data, Bone* parent) : setup(&data), parentBone(parent) { SetToSetupPose(); }

void Bone::SetToSetupPose() noexcept { static_cast<LocalPose&>(*this) = *setup; }

void Bone::UpdateWorldTransform() noexcept {
    // Compared bit for bit: a -0 rotation is not a 0 one to the matrix.
    const auto bits = [](const LocalPose& pose) { return std::bit_cast<std::array<std::uint32_t, 5>>(pose); };
    const bool posed = !current || bits(*this) != bits(applied);
    if (posed) {
        applied = *this;
        local = Matrix();
    }
    // `moved` holds for one pass only: a child left out of the pass in which its parent moved
    // would keep a stale `world`.
    moved = posed || (parentBone && parentBone->moved);
    if (moved) world = parentBone ? parentBone->world * local : local;
    current = true;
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
