#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

/// Where a top-level object lives: the loaded scene, the objects kept across loads, or the
/// template registry (never updated, never awoken, cloned by Instantiate).
enum class Realm { Scene, Persistent, Template };

/// A node of the scene tree: a name, a tag, an active flag, one Transform and ordered components.
/// A game object owns its components and its children.
class GameObject final : public Object {
public:
    /// Creates an active object under `parent`, or at the top level of the loaded scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Creates a top-level template in the registry; objects created under it are templates too.
    static GameObject* CreateTemplate(std::string name);
    /// The first active object with this name among the loaded scene and the kept objects.
    static GameObject* Find(std::string_view name);
    /// The first active object with this tag.
    static GameObject* FindWithTag(std::string_view tag);

    std::string name;
    std::string tag = "Untagged";

    [[nodiscard]] Transform* transform() const noexcept;
    [[nodiscard]] bool activeSelf() const noexcept { return active; }
    [[nodiscard]] bool activeInHierarchy() const noexcept;
    /// Activating runs Awake (first time) and OnEnable below; deactivating runs OnDisable and
    /// stops the routines of the behaviours below.
    void SetActive(bool value);
    [[nodiscard]] bool CompareTag(std::string_view value) const noexcept { return tag == value; }
    [[nodiscard]] Realm realm() const noexcept { return objectRealm; }
    [[nodiscard]] bool IsTemplate() const noexcept { return objectRealm == Realm::Template; }

    /// Adds a component. On an active live object outside a scene build, Awake and OnEnable run now.
    template <class T, class... Args>
    requires std::derived_from<T, Component> && std::copy_constructible<T> T* AddComponent(Args&&... args);
    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first T on this object or below, depth-first; inactive objects and what lies below them
    /// are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and below, self first, depth-first in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or one of its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const noexcept {
        return components;
    }
    /// Changes whenever a component is added to or removed from this object; no two objects, and
    /// no two states of one object, share a stamp, so it can key what was gathered from them.
    [[nodiscard]] std::uint64_t componentsStamp() const noexcept { return stamp; }

    ~GameObject() override;

private:
    friend class Transform;
    friend class World;
    explicit GameObject(std::string objectName);
    Component* Attach(std::unique_ptr<Component> component, Component::CloneFn cloneFn);
    void SetRealmBelow(Realm value) noexcept;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> components;  // components[0] is the Transform
    std::vector<std::unique_ptr<GameObject>> children;
    GameObject* parentObject = nullptr;
    Realm objectRealm = Realm::Scene;
    bool active = true;
    bool lifecycleStarted = false;  // false while its scene build or Instantiate is still running
    std::uint64_t stamp = 0;
    static inline std::uint64_t lastStamp = 0;
    void Restamp() noexcept { stamp = ++lastStamp; }
};

template <class T, class... Args>
requires std::derived_from<T, Component> && std::copy_constructible<T> T* GameObject::AddComponent(
    Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
    });
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !active) return;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parentObject)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
    } else {
        if (!original) return nullptr;
        const GameObject* source = original->gameObject();
        GameObject* clone = Instantiate(source, parent, worldPositionStays);
        const auto& sourceComponents = source->Components();
        for (std::size_t i = 0; i < sourceComponents.size(); ++i)
            if (sourceComponents[i].get() == original) return static_cast<T*>(clone->Components()[i].get());
        return nullptr;
    }
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace Engine
