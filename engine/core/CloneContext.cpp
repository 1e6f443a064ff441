/*
 * Keeps the Refs inside a cloned tree pointing at the clones. While a context is current and
 * recording, copying, moving or assigning a RefBase adds its address to the list, and its
 * destructor takes it out. RemapReferences then gives each listed Ref whose handle is a mapped
 * original the clone's handle, so MapObject has to run for the tree before it.
 */
#include "engine/core/CloneContext.h"

#include <algorithm>

namespace Engine {

thread_local CloneContext* CloneContext::current = nullptr;

// Contexts form a stack on each thread: the destructor restores the outer one, so they must end in
// reverse order of creation.
CloneContext::CloneContext() : outer(current) { current = this; }

CloneContext::~CloneContext() { current = outer; }

void CloneContext::MapObject(const Object& original, const Object& clone) {
    clones[original.Handle().get()] = clone.Handle();
}

Object* CloneContext::CloneOf(const Object* original) const {
    if (!original) return nullptr;
    auto it = clones.find(original->Handle().get());
    return it == clones.end() ? nullptr : it->second->object;
}

void CloneContext::Forget(RefBase* ref) {
    // Temporaries die in reverse order of creation, so search from the back.
    auto it = std::find(copies.rbegin(), copies.rend(), ref);
    // A reverse iterator's base() lies one past its element, hence the next(): in [a, b], finding
    // b gives a base() of end, and next(it).base() points at b.
    if (it != copies.rend()) copies.erase(std::next(it).base());
}

void CloneContext::RemapReferences() {
    recording = false;
    for (RefBase* ref : copies) {
        if (!ref->handle) continue;
        auto it = clones.find(ref->handle.get());
        if (it != clones.end()) ref->handle = it->second;
    }
    copies.clear();
}

RefBase::RefBase(const RefBase& other) : handle(other.handle) {
    if (CloneContext* context = CloneContext::current; context && context->recording) context->Record(this);
}

RefBase::RefBase(RefBase&& other) noexcept : handle(std::move(other.handle)) {
    if (CloneContext* context = CloneContext::current; context && context->recording) context->Record(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    handle = other.handle;
    if (CloneContext* context = CloneContext::current; context && context->recording) context->Record(this);
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    handle = std::move(other.handle);
    if (CloneContext* context = CloneContext::current; context && context->recording) context->Record(this);
    return *this;
}

RefBase::~RefBase() {
    if (CloneContext* context = CloneContext::current; context && context->recording) context->Forget(this);
}

}  // namespace Engine
