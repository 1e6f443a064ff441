#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

/// Thrown when code dereferences a Ref whose object has been destroyed (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Untyped part of Ref. Copies made while an Instantiate is cloning are recorded, so that
/// references into the cloned tree can be pointed at the clone afterwards.
class RefBase {
public:
    [[nodiscard]] Object* GetObject() const noexcept { return handle ? handle->object : nullptr; }

protected:
    RefBase() noexcept = default;
    explicit RefBase(const Object* object) : handle(object ? object->Handle() : nullptr) {}
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

private:
    friend class CloneContext;
    std::shared_ptr<ObjectHandle> handle;
};

/// A non-owning handle to a scene object or component. It reads null once its object has been
/// destroyed, and only then: an object whose destruction is pending reads alive until the end of the frame.
template <class T>
class Ref : public RefBase {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) : RefBase(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other.get()) {}

    /// The object, or nullptr once destroyed.
    [[nodiscard]] T* get() const noexcept { return static_cast<T*>(GetObject()); }
    operator T*() const noexcept { return get(); }
    T* operator->() const {
        T* object = get();
        if (!object)
            throw MissingReferenceError("the object of this reference has been destroyed or was never set");
        return object;
    }
    T& operator*() const { return *operator->(); }
};

}  // namespace Engine
