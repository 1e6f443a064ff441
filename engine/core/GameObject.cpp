/*
 * Builds game objects, links them into the tree and reports changes to the World. A new object
 * gets its Transform in the constructor, then moves into its parent's child list or to the World
 * as a root, and Create announces it only after that. SetActive and Attach likewise change the
 * object first and notify the World last, so it finds the new state in place.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // Added by hand rather than through Attach, which would notify the World before the object is
    // in the tree. It must stay the first component, since transform() casts the front one
    // unchecked.
    auto transform = std::make_unique<Transform>();
    transform->owner = this;
    transform->cloneFn = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(original));
    };
    components.push_back(std::move(transform));
    Restamp();
}

GameObject::~GameObject() {
    // Children are freed while this object's own components still exist.
    children.clear();
    components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    World& world = World::Get();
    if (parent) {
        GameObject* parentObject = parent->gameObject();
        raw->parentObject = parentObject;
        raw->objectRealm = parentObject->objectRealm;
        parentObject->children.push_back(std::move(object));
    } else {
        world.AdoptRoot(std::move(object), Realm::Scene);
    }
    world.ObjectCreated(raw);
    return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    World::Get().AdoptRoot(std::move(object), Realm::Template);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) { return World::Get().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Get().FindWithTag(tag); }

Transform* GameObject::transform() const noexcept {
    return static_cast<Transform*>(components.front().get());
}

// An object whose own flag is true still reads false below an inactive ancestor.
bool GameObject::activeInHierarchy() const noexcept {
    for (const GameObject* object = this; object; object = object->parentObject)
        if (!object->active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    World::Get().Sync(this);
}

void GameObject::SetRealmBelow(Realm value) noexcept {
    objectRealm = value;
    // Each descendant stores its own realm, so a change has to reach the whole subtree.
    for (auto& child : children) child->SetRealmBelow(value);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFn cloneFn) {
    Component* raw = component.get();
    raw->owner = this;
    raw->cloneFn = cloneFn;
    components.push_back(std::move(component));
    Restamp();
    World::Get().ComponentAdded(this);
    return raw;
}

}  // namespace Engine
