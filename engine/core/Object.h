#pragma once

#include <memory>
#include <string>

namespace Engine {

class Object;
class GameObject;
class Transform;

/// Shared cell through which every Ref reaches its object; cleared when the object is destroyed.
struct ObjectHandle {
    Object* object = nullptr;
};

/// Base of everything that lives in a scene or in the template registry: an id and a lifetime.
class Object {
public:
    Object();
    /// A copy is a new object: new id, new handle (used when cloning templates).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] int GetInstanceID() const noexcept { return instanceId; }
    [[nodiscard]] const std::shared_ptr<ObjectHandle>& Handle() const noexcept { return handle; }
    /// True from the call to Destroy until the object is gone at the end of the frame.
    [[nodiscard]] bool IsDestroyPending() const noexcept { return destroyPending; }

    /// Destroys a game object (with everything below it) or a component at the end of the frame.
    static void Destroy(Object* object);
    /// Deep-clones an object tree (a template or a live object) under parent, or at the scene's top level.
    /// References that point inside the clone are remapped to the clone's own objects.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    /// Clones the object that holds the component and returns the clone's matching component
    /// (defined in GameObject.h).
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

protected:
    /// Clears the handle so every Ref reads null; called just before the object is freed.
    void MarkDestroyed() noexcept;

private:
    friend class World;
    int instanceId;
    bool destroyPending = false;
    std::shared_ptr<ObjectHandle> handle;
};

}  // namespace Engine
