/*
 * Keeps scene builders in a table by build index and turns one at a time into live objects, either
 * at once or through a queue that advances at the end of frames. Only the front of the queue
 * moves, so a load that may not activate yet also holds back those behind it. Both routes end in
 * Activate, which swaps the scenes.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
// Loading a scene takes two frames before it may activate; it then holds at this progress.
constexpr float kLoadStep = 0.45f;
constexpr float kHoldProgress = 0.9f;
}  // namespace

void SceneManager::AddScene(int buildIndex, std::string name, Builder builder) {
    scenes[buildIndex] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return scenes.contains(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    pending.push_back(operation);
    return operation;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    Activate(buildIndex);
}

Scene SceneManager::GetActiveScene() { return active; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object) World::Get().MakePersistent(object);
}

void SceneManager::EndOfFrame() {
    if (pending.empty()) return;
    std::shared_ptr<AsyncOperation> operation = pending.front();
    if (operation->loadProgress < kHoldProgress) {
        // From a progress of 0, two calls give 0.45 and 0.9, so a third call is the earliest that
        // can activate.
        operation->loadProgress = std::min(kHoldProgress, operation->loadProgress + kLoadStep);
        return;
    }
    if (!operation->allowSceneActivation) return;
    // Leaves the queue before Activate runs outside code; the local pointer keeps the operation
    // alive for the writes below.
    pending.pop_front();
    Activate(operation->buildIndex);
    operation->loadProgress = 1.0f;
    operation->done = true;
}

void SceneManager::Activate(int buildIndex) {
    World& world = World::Get();
    world.UnloadScene();
    const Entry& entry = scenes.at(buildIndex);
    // Set before the builder runs, so the builder and each Awake read the new scene, while
    // callbacks of the unload above still read the old one.
    active = Scene{buildIndex, entry.name};
    world.BeginBuild();
    // What the builder made so far still starts; the scope must close either way.
    Guard("Building scene " + entry.name, "", entry.builder);
    world.EndBuild();
    sceneLoaded.Invoke(active, LoadSceneMode::Single);
}

void SceneManager::Reset() {
    scenes.clear();
    pending.clear();
    sceneLoaded.RemoveAllListeners();
    active = Scene{};
}

}  // namespace Engine
