#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "engine/anim/BoneData.h"

namespace Engine {

/// A bone of a skeleton instance: its local pose (written by animations, readable and writable by
/// game code) and its world transform in skeleton space, computed by Skeleton::UpdateWorldTransform.
class Bone : public LocalPose {
public:
    Bone(const BoneData& data, Bone* parent);

    [[nodiscard]] const BoneData& data() const noexcept { return *setup; }
    [[nodiscard]] const std::string& name() const noexcept { return setup->name; }
    /// The parent bone, or nullptr for a root.
    [[nodiscard]] Bone* parent() const noexcept { return parentBone; }

    // The local pose (x, y, rotation, scaleX, scaleY, from LocalPose) is relative to the parent;
    // animations write it, game code may read and write it.

    /// Resets the local pose to the setup pose.
    void SetToSetupPose() noexcept;
    /// Brings the world transform up to date with the parent's (which must be current) and the
    /// local pose. Many bones of an animated skeleton hold still from frame to frame: a bone whose
    /// local pose (bit for bit) and parent did not change keeps what it had.
    void UpdateWorldTransform() noexcept;

    /// Bone space to skeleton space, as of the last UpdateWorldTransform.
    [[nodiscard]] const glm::mat3& worldMatrix() const noexcept { return world; }
    /// Position in skeleton space.
    [[nodiscard]] float worldX() const noexcept { return world[2][0]; }
    [[nodiscard]] float worldY() const noexcept { return world[2][1]; }
    /// Rotation of the bone's x axis in skeleton space, degrees in (-180, 180].
    [[nodiscard]] float worldRotation() const noexcept;
    /// A point of the bone's space in skeleton space.
    [[nodiscard]] glm::vec2 LocalToSkeleton(glm::vec2 local) const noexcept;

private:
    const BoneData* setup;
    Bone* parentBone;
    glm::mat3 world{1.0f};
    LocalPose applied;      // the local pose `local` was made from
    glm::mat3 local{1.0f};  // its matrix
    bool current = false;   // `applied`, `local` and `world` are set
    bool moved = false;     // `world` changed at the last update
};

}  // namespace Engine
