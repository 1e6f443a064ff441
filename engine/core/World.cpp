/*
 * Holds the top-level objects in one list per realm and drives the lifecycle callbacks of their
 * components. Objects made inside a build scope get their callbacks when it closes; later changes
 * of state go through SyncObject, which awakens components and settles whether behaviours are
 * enabled. Behaviours join one flat list as they awaken, and the frame passes run over that list.
 * Destroy requests wait in a queue until DestroyPending, while a scene unload destroys at once.
 * Callbacks may change the tree or free objects, so much of the code goes by index and rechecks
 * handles.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace Engine {
World::World() {
    // Throwing here leaves the running World registered, since the destructor does not run for an
    // object whose constructor threw.
    if (current) throw std::logic_error("only one World may exist at a time");
    current = this;
}

World::~World() {
    // Runs while current is still set, so OnDestroy callbacks can still reach the World through
    // Get.
    Shutdown();
    current = nullptr;
}

World& World::Get() {
    if (!current) throw std::logic_error("no Runtime is running");
    return *current;
}

std::vector<std::unique_ptr<GameObject>>& World::RootsOf(Realm realm) {
    switch (realm) {
        case Realm::Persistent:
            return persistentRoots;
        case Realm::Template:
            return templateRoots;
        case Realm::Scene:
            break;
    }
    return sceneRoots;
}

const std::vector<std::unique_ptr<GameObject>>& World::Roots(Realm realm) const {
    return const_cast<World*>(this)->RootsOf(realm);
}

void World::AdoptRoot(std::unique_ptr<GameObject> object, Realm realm) {
    object->parentObject = nullptr;
    object->SetRealmBelow(realm);
    RootsOf(realm).push_back(std::move(object));
}

std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    // The parent link, or the realm for a top-level object, picks the list to search, so neither
    // may change before Detach is called.
    auto& siblings = object->parentObject ? object->parentObject->children : RootsOf(object->objectRealm);
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == object; });
    if (it == siblings.end()) return nullptr;
    // Ownership is taken out first; erasing the filled slot would delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned->parentObject = nullptr;
    Transform::Changed();  // its world matrix, and its children's, no longer hold
    return owned;
}

void World::MakePersistent(GameObject* object) {
    while (object->parentObject) object = object->parentObject;
    // Objects that are already persistent, and templates, stay where they are. The climb above
    // means a nested object takes its whole tree along.
    if (object->objectRealm != Realm::Scene) return;
    AdoptRoot(Detach(object), Realm::Persistent);
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::BeginBuild() { buildScopes.emplace_back(); }

void World::EndBuild() {
    // The scope is closed before the first callback runs, so objects that callbacks create are not
    // added to this batch; with no outer scope open they start at once.
    std::vector<GameObject*> built = std::move(buildScopes.back());
    buildScopes.pop_back();
    // Held by handle: a callback may free built objects at once (a scene load).
    std::vector<std::shared_ptr<ObjectHandle>> handles;
    handles.reserve(built.size());
    for (GameObject* object : built) handles.push_back(object->Handle());
    auto live = [](const std::shared_ptr<ObjectHandle>& handle) {
        return static_cast<GameObject*>(handle->object);
    };
    // This pass covers all built objects before the first Awake, so an Awake can rely on its
    // neighbours having finished OnAfterDeserialize.
    for (const auto& handle : handles) {
        GameObject* object = live(handle);
        // By index over the loaded ones: a callback may add components.
        const std::size_t loaded = object ? object->components.size() : 0;
        for (std::size_t i = 0; i < loaded && live(handle); ++i) {
            Component* component = object->components[i].get();
            Guard("OnAfterDeserialize", component->name(), [&] { component->OnAfterDeserialize(); });
        }
    }
    // All are marked before any is synced, so a component that one object's Awake adds to a later
    // object is awakened right away through ComponentAdded.
    for (const auto& handle : handles)
        if (GameObject* object = live(handle)) object->lifecycleStarted = true;
    // Not recursive, because built children have their own entries in the batch.
    for (const auto& handle : handles)
        if (GameObject* object = live(handle)) SyncObject(object, false);
}

void World::ObjectCreated(GameObject* object) {
    if (object->objectRealm == Realm::Template) return;
    // Outside a build scope the object counts as started at once, and each component awakens as it
    // is added. Inside one, that waits for EndBuild.
    if (buildScopes.empty()) {
        object->lifecycleStarted = true;
    } else {
        buildScopes.back().push_back(object);
    }
}

void World::ComponentAdded(GameObject* object) {
    if (object->lifecycleStarted) SyncObject(object, false);
}

void World::Sync(GameObject* object) { SyncObject(object, true); }

void World::SyncObject(GameObject* object, bool recursive) {
    if (object->objectRealm == Realm::Template || !object->lifecycleStarted) return;
    // A callback may free the object at once (a scene load); then there is nothing left to sync.
    const std::shared_ptr<ObjectHandle> alive = object->Handle();
    // The size is read anew each turn, so components added by a callback are reached too. Each
    // component gets its Awake and OnEnable before the next one gets its Awake.
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* component = object->components[i].get();
        // Activity is checked for each component, as an earlier callback may have switched the
        // object off. Components left out here awaken in a later sync, once the object is active.
        if (!component->awoken && object->activeInHierarchy()) {
            // Set before the call, so a nested sync started from within Awake does not awaken the
            // component twice.
            component->awoken = true;
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                // The index equals the slot about to be filled, which lets Release clear it
                // without a search.
                behaviour->updateIndex = static_cast<int>(behaviours.size());
                behaviours.push_back(behaviour);
            }
            Guard("Awake", component->name(), [&] { component->Awake(); });
            if (!alive->object) return;
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) SyncBehaviour(*behaviour);
        if (!alive->object) return;
    }
    if (!recursive) return;
    for (std::size_t i = 0; i < object->children.size(); ++i) {
        SyncObject(object->children[i].get(), true);
        if (!alive->object) return;
    }
}

void World::SyncBehaviour(Behaviour& behaviour) {
    GameObject* object = behaviour.gameObject();
    if (!behaviour.awoken || object->objectRealm == Realm::Template) return;
    const bool activeObject = object->activeInHierarchy();
    // Callbacks fire only when this differs from the state last reported, so repeated syncs are
    // harmless. A behaviour enabled on an inactive object counts as disabled.
    const bool wanted = activeObject && behaviour.enabledFlag;
    if (wanted == behaviour.enabledState) {
        // A disabled behaviour keeps its routines only while its object stays active.
        if (!activeObject) routines.StopAll(&behaviour);
        return;
    }
    // Stored before the callback, so a callback that toggles the behaviour again is compared with
    // the new state.
    behaviour.enabledState = wanted;
    if (wanted) {
        Guard("OnEnable", behaviour.name(), [&] { behaviour.OnEnable(); });
    } else {
        Guard("OnDisable", behaviour.name(), [&] { behaviour.OnDisable(); });
        if (!activeObject) routines.StopAll(&behaviour);
    }
}

// ---- per-frame passes --------------------------------------------------------------------------

void World::RunStarts() {
    ForEachBehaviour([](Behaviour& b) {
        if (b.started) return;
        // Set before the call, so a Start that fails is not tried again in the next frame.
        b.started = true;
        Guard("Start", b.name(), [&] { b.Start(); });
    });
}

void World::RunUpdates() {
    ForEachBehaviour([](Behaviour& b) {
        // A behaviour that awakens after this frame's RunStarts is skipped until its Start has
        // run; the fixed and late passes keep the same rule.
        if (b.started && b.hasUpdate) Guard("Update", b.name(), [&] { b.Update(); });
    });
}

void World::RunFixedUpdates() {
    ForEachBehaviour([](Behaviour& b) {
        if (b.started && b.hasFixedUpdate) Guard("FixedUpdate", b.name(), [&] { b.FixedUpdate(); });
    });
}

void World::RunLateUpdates() {
    ForEachBehaviour([](Behaviour& b) {
        if (b.started && b.hasLateUpdate) Guard("LateUpdate", b.name(), [&] { b.LateUpdate(); });
    });
}

// ---- finding -----------------------------------------------------------------------------------

GameObject* World::FindBelow(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view key,
                             bool byTag) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree from the search, even children that are
        // active themselves.
        if (!object->active) continue;
        // Depth first: an object is tested before its children, and its whole subtree before its
        // next sibling.
        if ((byTag ? object->tag : object->name) == key) return object.get();
        if (GameObject* found = FindBelow(object->children, key, byTag)) return found;
    }
    return nullptr;
}

GameObject* World::Find(std::string_view name) const {
    // Scene objects win over persistent ones with the same name, and templates are not searched.
    GameObject* found = FindBelow(sceneRoots, name, false);
    return found ? found : FindBelow(persistentRoots, name, false);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = FindBelow(sceneRoots, tag, true);
    return found ? found : FindBelow(persistentRoots, tag, true);
}

// ---- destruction -------------------------------------------------------------------------------

void World::ScheduleDestroy(Object* object) {
    if (object->destroyPending) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its game object instead");
        return;
    }
    object->destroyPending = true;
    // Queued by handle, because the object may be freed with its parent before its turn comes.
    pendingDestroy.push_back(object->Handle());
}

void World::DestroyPending() {
    // Repeats because OnDisable and OnDestroy callbacks may schedule more; those are destroyed in
    // the same call.
    while (!pendingDestroy.empty()) {
        // Taken out of the member first, so requests made by callbacks do not grow the list being
        // walked.
        std::vector<std::shared_ptr<ObjectHandle>> batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (const auto& handle : batch) {
            Object* object = handle->object;
            if (!object) continue;  // already gone with its parent
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(gameObject);
            } else {
                DestroyComponentNow(static_cast<Component*>(object));
            }
        }
    }
    if (behavioursFreed) {
        // Closing the gaps shifts the later entries, so each index is written anew: A, null, C
        // becomes A, C, and C moves from 2 to 1.
        std::erase(behaviours, nullptr);
        for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->updateIndex = static_cast<int>(i);
        behavioursFreed = false;
    }
}

void World::Release(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        routines.StopAll(behaviour);
        // A negative index means the behaviour has no slot in the list.
        if (behaviour->updateIndex >= 0) {
            // The slot is only emptied here; erasing it would shift the others and make their
            // stored indexes wrong.
            behaviours[static_cast<std::size_t>(behaviour->updateIndex)] = nullptr;
            behaviour->updateIndex = -1;
            behavioursFreed = true;
        }
    }
    component.MarkDestroyed();
}

void World::Disable(GameObject* object) {
    // By index: an OnDisable may add components.
    for (std::size_t i = 0; i < object->components.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(object->components[i].get());
            behaviour && behaviour->enabledState) {
            // Cleared before the call, so OnDisable does not run a second time for the same
            // enabled period.
            behaviour->enabledState = false;
            Guard("OnDisable", behaviour->name(), [&] { behaviour->OnDisable(); });
        }
    for (std::size_t i = 0; i < object->children.size(); ++i) Disable(object->children[i].get());
}

void World::CallOnDestroy(GameObject* object) {
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* component = object->components[i].get();
        // Components that never awakened, such as those of templates or of objects that were never
        // active, get no OnDestroy.
        if (component->awoken) Guard("OnDestroy", component->name(), [&] { component->OnDestroy(); });
    }
    for (std::size_t i = 0; i < object->children.size(); ++i) CallOnDestroy(object->children[i].get());
}

void World::ReleaseTree(GameObject* object) {
    for (auto& component : object->components) Release(*component);
    for (auto& child : object->children) ReleaseTree(child.get());
    object->MarkDestroyed();
}

// Each step covers the whole tree before the next begins, so OnDisable and OnDestroy callbacks
// still find parents, children and other components in place. Detach comes last because it needs
// the parent link, and the tree is freed when the local pointer goes out of scope.
void World::DestroyNow(GameObject* object) {
    Disable(object);
    CallOnDestroy(object);
    ReleaseTree(object);
    std::unique_ptr<GameObject> owned = Detach(object);
}

void World::DestroyComponentNow(Component* component) {
    // Read first, because the component is gone once it is erased from the list below.
    GameObject* object = component->owner;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && behaviour->enabledState) {
        behaviour->enabledState = false;
        Guard("OnDisable", behaviour->name(), [&] { behaviour->OnDisable(); });
    }
    if (component->awoken) Guard("OnDestroy", component->name(), [&] { component->OnDestroy(); });
    Release(*component);
    std::erase_if(object->components, [&](const auto& c) { return c.get() == component; });
    object->Restamp();
}

void World::UnloadScene() {
    // Works on a copy of the pointers, since DestroyNow removes each root from sceneRoots and
    // would upset a loop over it.
    std::vector<GameObject*> roots;
    for (const auto& root : sceneRoots) roots.push_back(root.get());
    for (GameObject* root : roots) DestroyNow(root);
}

void World::Shutdown() {
    routines.Clear();
    // Scene objects go first, so their callbacks can still use persistent objects and templates.
    for (Realm realm : {Realm::Scene, Realm::Persistent, Realm::Template}) {
        // Taken from the back until the list is empty, so top-level objects that callbacks add to
        // this realm meanwhile are destroyed too.
        auto& roots = RootsOf(realm);
        while (!roots.empty()) DestroyNow(roots.back().get());
    }
    pendingDestroy.clear();
    behaviours.clear();
}

// ---- cloning -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> World::CloneTree(const GameObject& original, CloneContext& context) {
    auto clone = std::unique_ptr<GameObject>(new GameObject(original.name));
    clone->tag = original.tag;
    clone->active = original.active;
    context.MapObject(original, *clone);
    Transform* cloneTransform = clone->transform();
    const Transform* originalTransform = original.transform();
    cloneTransform->SetLocalPosition(originalTransform->localPosition());
    cloneTransform->SetLocalRotation(originalTransform->localRotation());
    cloneTransform->SetLocalScale(originalTransform->localScale());
    context.MapObject(*originalTransform, *cloneTransform);
    // Starts at 1 because slot 0 is the Transform, which the new object already has and which was
    // copied by hand above.
    for (std::size_t i = 1; i < original.components.size(); ++i) {
        const Component& component = *original.components[i];
        // The stored function knows the concrete type, which this base reference does not. It is
        // handed on to the copy so that a clone can be cloned in turn.
        std::unique_ptr<Component> copy = component.cloneFn(component);
        copy->owner = clone.get();
        copy->cloneFn = component.cloneFn;
        context.MapObject(component, *copy);
        clone->components.push_back(std::move(copy));
        clone->Restamp();
    }
    for (const auto& child : original.children) {
        std::unique_ptr<GameObject> childClone = CloneTree(*child, context);
        childClone->parentObject = clone.get();
        clone->children.push_back(std::move(childClone));
    }
    return clone;
}

// Parents are recorded before their children, which makes EndBuild awaken them in that order.
void World::RecordBuilt(GameObject* object) {
    buildScopes.back().push_back(object);
    for (auto& child : object->children) RecordBuilt(child.get());
}

GameObject* World::Clone(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("Instantiate: the object to clone is null");
        return nullptr;
    }
    // Opened before copying and closed only after placement, so no Awake runs until the clone has
    // its final parent and position.
    BeginBuild();
    std::unique_ptr<GameObject> clone;
    {
        CloneContext context;
        clone = CloneTree(*original, context);
        // Waits for the whole tree, because a component may refer to an object that is cloned
        // after it.
        context.RemapReferences();
    }
    GameObject* raw = clone.get();
    RecordBuilt(raw);
    if (parent) {
        GameObject* up = parent->gameObject();
        clone->parentObject = up;
        // The clone joins its parent's realm, so under a template it stays dormant: SyncObject
        // passes over that realm.
        clone->SetRealmBelow(up->objectRealm);
        up->children.push_back(std::move(clone));
    } else {
        // A clone without a parent goes into the current scene, even when the original is a
        // template or persistent.
        AdoptRoot(std::move(clone), Realm::Scene);
    }
    Transform::Changed();  // the clone's world matrices follow its new place
    // With a parent and worldPositionStays false, the copied local values apply under the new
    // parent. Otherwise world position and rotation are matched: an original at local (1, 0, 0)
    // under an unrotated, unscaled parent at (5, 0, 0) gives a top-level clone at (6, 0, 0). The
    // local scale is kept as copied in both cases.
    if (worldPositionStays || !parent) {
        raw->transform()->SetPosition(original->transform()->position());
        raw->transform()->SetRotation(original->transform()->rotation());
    }
    EndBuild();
    return raw;
}

}  // namespace Engine
