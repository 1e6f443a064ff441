#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"

namespace Engine {

class Behaviour;
class CloneContext;

/// Everything that exists: the top-level objects of each realm, the behaviours in creation order,
/// the routines, and the destroys waiting for the end of the frame. Owned by the Runtime.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running Runtime.
    static World& Get();

    /// Scene builds and Instantiate hold back Awake until the whole tree exists.
    void BeginBuild();
    void EndBuild();

    void ScheduleDestroy(Object* object);
    /// End-of-frame step: frees what Destroy asked for (OnDisable, OnDestroy, then gone).
    void DestroyPending();
    /// Destroys every object of the loaded scene at once (scene change).
    void UnloadScene();
    void MakePersistent(GameObject* object);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Clone(const GameObject* original, Transform* parent, bool worldPositionStays);

    /// Calls fn for each live behaviour in creation order; behaviours added meanwhile wait for the next pass.
    /// A template, so that the per-frame passes over every behaviour call fn inline.
    template <class F>
    void ForEachBehaviour(F&& fn) {
        const std::size_t count = behaviours.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isActiveAndEnabled())
                fn(*behaviour);
    }
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();

    /// Tears everything down with OnDisable and OnDestroy, the kept objects and templates too.
    void Shutdown();

    [[nodiscard]] RoutineRunner& Routines() noexcept { return routines; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Roots(Realm realm) const;
    [[nodiscard]] std::size_t BehaviourCount() const noexcept { return behaviours.size(); }

    // Object-model plumbing used by GameObject, Transform and Behaviour.
    void AdoptRoot(std::unique_ptr<GameObject> object, Realm realm);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void ObjectCreated(GameObject* object);
    void ComponentAdded(GameObject* object);
    void Sync(GameObject* object);
    void SyncBehaviour(Behaviour& behaviour);

private:
    std::vector<std::unique_ptr<GameObject>>& RootsOf(Realm realm);
    void SyncObject(GameObject* object, bool recursive);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Disable(GameObject* object);
    void CallOnDestroy(GameObject* object);
    void ReleaseTree(GameObject* object);
    void Release(Component& component);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneContext& context);
    void RecordBuilt(GameObject* object);
    static GameObject* FindBelow(const std::vector<std::unique_ptr<GameObject>>& objects,
                                 std::string_view key, bool byTag);

    static inline World* current = nullptr;
    std::vector<std::unique_ptr<GameObject>> sceneRoots, persistentRoots, templateRoots;
    std::vector<Behaviour*> behaviours;  // creation order; nullptr once freed, compacted at frame end
    std::vector<std::vector<GameObject*>> buildScopes;
    std::vector<std::shared_ptr<ObjectHandle>> pendingDestroy;
    bool behavioursFreed = false;
    RoutineRunner routines;
};

}  // namespace Engine
