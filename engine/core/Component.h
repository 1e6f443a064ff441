#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

/// A piece of behaviour or data attached to a game object. Copying a component copies its
/// editor-set fields; the owner and runtime state belong to the copy's new object.
class Component : public Object {
public:
    [[nodiscard]] GameObject* gameObject() const noexcept { return owner; }
    [[nodiscard]] Transform* transform() const noexcept;
    /// The name of the owning object.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Creation step: once, when the object is first active (during Instantiate or scene load).
    virtual void Awake() {}
    /// Last call before the component is freed.
    virtual void OnDestroy() {}
    /// After the component's data has been loaded (its scene was built or its object cloned, and
    /// the clone's references remapped), before any Awake of that build.
    virtual void OnAfterDeserialize() {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class World;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner = nullptr;
    CloneFn cloneFn = nullptr;
    bool awoken = false;
};

}  // namespace Engine
