/*
 * Derives world-space values from local ones by walking up the parent chain, and edits the
 * hierarchy with the help of World, which owns the top-level objects. World position and matrix
 * are cached against one global change count, while world rotation and scale are worked out on
 * each call. World setters convert their input into the parent's space and store only local
 * values, so a later move of the parent carries the object along.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// fmod keeps the sign, so -90 stays -90 and becomes 270 here. Results within 1e-4 of 360 snap to
// 0, so rounding noise just below zero does not read as almost a full turn.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

glm::quat Transform::Euler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor turns a vector first. ToEuler inverts exactly this product, so the two
    // must change together.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column, then row: this entry is -sin(x). The clamp absorbs rounding just
    // beyond 1, for which asin would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 the y and z turns share one axis and cannot be told apart, so y takes
        // the whole turn. Euler angles (90, 50, 20) read back as (90, 30, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRot); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRot = Euler(degrees);
    Changed();
}

glm::mat4 Transform::localToWorldMatrix() const {
    if (matrixAtChange == changes) return worldMatrix;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) *
                            glm::scale(glm::mat4(1.0f), scale);
    const Transform* up = parent();
    // The recursion fills the parent's cache too, so siblings asked later in the same state reuse
    // it.
    worldMatrix = up ? up->localToWorldMatrix() * local : local;
    matrixAtChange = changes;
    return worldMatrix;
}

glm::vec3 Transform::position() const {
    if (positionAtChange == changes) return worldPosition;
    const Transform* up = parent();
    worldPosition = up ? up->TransformPoint(localPos) : localPos;
    positionAtChange = changes;
    return worldPosition;
}

void Transform::SetPosition(glm::vec3 world) {
    const Transform* up = parent();
    localPos = up ? up->InverseTransformPoint(world) : world;
    Changed();
}

glm::quat Transform::rotation() const {
    const Transform* up = parent();
    return up ? glm::normalize(up->rotation() * localRot) : localRot;
}

void Transform::SetRotation(glm::quat world) {
    const Transform* up = parent();
    // Solves parent * local = world for the local rotation; normalizing keeps rounding errors from
    // building up.
    localRot = glm::normalize(up ? glm::inverse(up->rotation()) * world : world);
    Changed();
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * scale : scale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // Scales, rotates, then moves. With scale 2, no rotation and a local position of (10, 0, 0),
    // the point (1, 0, 0) becomes (12, 0, 0) in the parent's space.
    glm::vec3 point = localPos + localRot * (scale * local);
    const Transform* up = parent();
    return up ? up->TransformPoint(point) : point;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    const Transform* up = parent();
    const glm::vec3 inParent = up ? up->InverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRot) * (inParent - localPos);
    // A zero scale flattens its axis, so no local coordinate can be recovered there; 0 stands in
    // and avoids a division by zero.
    auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {safeDivide(unrotated.x, scale.x), safeDivide(unrotated.y, scale.y),
            safeDivide(unrotated.z, scale.z)};
}

Transform* Transform::parent() const noexcept {
    const GameObject* up = gameObject() ? gameObject()->parentObject : nullptr;
    return up ? up->transform() : nullptr;
}

Transform* Transform::root() const noexcept {
    const Transform* node = this;
    while (Transform* up = node->parent()) node = up;
    return const_cast<Transform*>(node);
}

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const noexcept {
    for (const Transform* node = this; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + self->name + "' cannot become a child of its own descendant");
        return;
    }
    // Read before Detach, which cuts the parent link these values are computed through.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    World& world = World::Get();
    // From here until a new list takes it, this local pointer is the sole owner of the object;
    // self stays valid because only the ownership moves.
    std::unique_ptr<GameObject> owned = world.Detach(self);
    if (newParent) {
        GameObject* up = newParent->gameObject();
        owned->parentObject = up;
        up->children.push_back(std::move(owned));
        self->SetRealmBelow(up->objectRealm);
    } else {
        world.AdoptRoot(std::move(owned), self->objectRealm);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // Unlike InverseTransformPoint, a zero divisor here keeps the world value. A world scale
        // of 6 under a parent scale of 2 is stored as 3.
        auto safeDivide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        scale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                 safeDivide(worldScale.z, parentScale.z)};
    }
    Changed();
    // Comes last because the new parent can change whether the object is active, and the callbacks
    // this triggers should see the final placement.
    world.Sync(self);
}

int Transform::childCount() const noexcept { return static_cast<int>(gameObject()->children.size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : node->gameObject()->children)
            if (child->name == part) {
                // The first match is final: if two children are named "a", "a/b" looks for "b"
                // under the first one only.
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        node = next;
        // For "a/b" this leaves "b"; the next turn finds no slash, takes the rest as the name and
        // empties the path.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the start node and counts as not found.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::GetSiblingIndex() const noexcept {
    const GameObject* up = gameObject()->parentObject;
    const auto& siblings = up ? up->children : World::Get().Roots(gameObject()->realm());
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == gameObject()) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* up = gameObject()->parentObject;
    // Top-level objects are not reordered; the call does nothing for them.
    if (!up) return;
    auto& siblings = up->children;
    const int from = GetSiblingIndex();
    // An index past the end means the last place, which SetAsLastSibling uses.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto moved = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index counts places after the removal: moving A from 0 to 2 in A, B, C, D first leaves
    // B, C, D and then gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace Engine
