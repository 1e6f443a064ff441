#pragma once

namespace Engine {

/// A scene load in progress. Loading takes a few frames; while activation is held back the
/// progress stops at 0.9, and once the scene is active it reads 1 and isDone turns true.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const noexcept { return loadProgress; }
    [[nodiscard]] bool isDone() const noexcept { return done; }
    /// When false, the loaded scene waits at 0.9 and the current scene keeps running.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float loadProgress = 0.0f;
    bool done = false;
    int buildIndex = -1;
};

}  // namespace Engine
