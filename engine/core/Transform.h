#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

/// Position, rotation and scale of an object, local to its parent, and its place in the hierarchy.
/// Angles of the Euler helpers are degrees, applied z, then x, then y, and read back in [0, 360).
class Transform final : public Component {
public:
    Transform() = default;
    /// Copies the local position, rotation and scale; the world matrix is made anew where the copy sits.
    Transform(const Transform& other)
        : Component(other), localPos(other.localPos), localRot(other.localRot), scale(other.scale) {}

    [[nodiscard]] glm::vec3 localPosition() const noexcept { return localPos; }
    void SetLocalPosition(glm::vec3 value) noexcept {
        localPos = value;
        Changed();
    }
    [[nodiscard]] glm::quat localRotation() const noexcept { return localRot; }
    void SetLocalRotation(glm::quat value) noexcept {
        localRot = glm::normalize(value);
        Changed();
    }
    [[nodiscard]] glm::vec3 localScale() const noexcept { return scale; }
    void SetLocalScale(glm::vec3 value) noexcept {
        scale = value;
        Changed();
    }
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    /// World position; kept from the last call until any transform changes (game code asks for it
    /// many times a frame).
    [[nodiscard]] glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    /// World rotation.
    [[nodiscard]] glm::quat rotation() const;
    void SetRotation(glm::quat world);
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    /// World scale, ignoring any skew that rotated parents may add.
    [[nodiscard]] glm::vec3 lossyScale() const;

    /// Kept from the last call until any transform changes (drawing asks for it many times a frame).
    [[nodiscard]] glm::mat4 localToWorldMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    /// A count that moves whenever any transform (or the hierarchy) changes: what a caller read
    /// from transforms still holds while it stands still.
    [[nodiscard]] static std::uint64_t changeCount() noexcept { return changes; }

    [[nodiscard]] Transform* parent() const noexcept;
    /// Moves this object under `newParent` (nullptr: the top level of its scene), last among the
    /// children. With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const noexcept;
    [[nodiscard]] Transform* GetChild(int index) const;
    /// The direct child with this name ("a/b" walks down), active or not; nullptr when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    [[nodiscard]] Transform* root() const noexcept;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const noexcept;

    /// Quaternion from Euler angles in degrees (z, then x, then y).
    static glm::quat Euler(glm::vec3 degrees);
    /// Euler angles in degrees in [0, 360) of a quaternion.
    static glm::vec3 ToEuler(glm::quat rotation);

private:
    friend class World;
    /// Marks every kept world matrix out of date: a change to one transform (or to the hierarchy)
    /// moves all of its descendants, so one count for all is both simple and safe.
    static void Changed() noexcept { ++changes; }

    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    static inline std::uint64_t changes = 1;
    mutable std::uint64_t matrixAtChange = 0;  // `changes` when worldMatrix was made; 0: never
    mutable glm::mat4 worldMatrix{1.0f};
    mutable std::uint64_t positionAtChange = 0;  // `changes` when worldPosition was made; 0: never
    mutable glm::vec3 worldPosition{0.0f};
};

}  // namespace Engine
