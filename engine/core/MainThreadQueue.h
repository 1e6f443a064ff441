#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work handed to the main thread from anywhere (other threads included); the runtime runs it
/// once a frame, just before the routines resume.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    /// Runs what has been posted so far; work posted meanwhile waits for the next frame.
    static void RunPending();
    static void Clear();

private:
    static inline std::mutex mutex;
    static inline std::vector<std::function<void()>> queue;
};

}  // namespace Engine
