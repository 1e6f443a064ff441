#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class GameObject;

/// Scenes by build index. A scene is a builder function that creates its objects; loading one
/// replaces every object of the current scene but those kept with DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void()>;

    /// Registers the builder of a scene under its build index.
    static void AddScene(int buildIndex, std::string name, Builder builder);
    [[nodiscard]] static bool HasScene(int buildIndex);
    /// Starts loading a scene; it activates at the end of a later frame. Unknown indexes are refused
    /// with an error line and nullptr.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Loads and activates a scene now (start-up and tests).
    static void LoadScene(int buildIndex);
    [[nodiscard]] static Scene GetActiveScene();
    /// Keeps the object's top-level object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    /// Fires after the loaded scene's Awake calls and before any of its Start calls.
    static inline Event<Scene, LoadSceneMode> sceneLoaded{"sceneLoaded handler"};

    /// End-of-frame step: advances the pending load and activates it when allowed.
    static void EndOfFrame();
    /// Forgets registered scenes, pending loads and subscriptions (a new Runtime).
    static void Reset();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    static void Activate(int buildIndex);
    static inline std::map<int, Entry> scenes;
    static inline std::deque<std::shared_ptr<AsyncOperation>> pending;
    static inline Scene active;
};

}  // namespace Engine
