#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Active while Instantiate copies components: collects the Refs copied into the clone, then points
/// those that name an original object of the cloned tree at its clone.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// The context of the Instantiate in progress on this thread, if any.
    static CloneContext* Current() noexcept { return current; }

    void MapObject(const Object& original, const Object& clone);
    /// The clone of an original object, or nullptr when the object lies outside the cloned tree.
    [[nodiscard]] Object* CloneOf(const Object* original) const;
    /// Points every recorded Ref into the cloned tree at the clone. Ends the recording.
    void RemapReferences();

private:
    friend class RefBase;
    void Record(RefBase* ref) { copies.push_back(ref); }
    void Forget(RefBase* ref);

    static thread_local CloneContext* current;
    CloneContext* outer;
    bool recording = true;
    std::vector<RefBase*> copies;
    std::unordered_map<const ObjectHandle*, std::shared_ptr<ObjectHandle>> clones;
};

}  // namespace Engine
