#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("Main-thread work failed: ") + error.what());
        } catch (...) {
            Debug::LogError("Main-thread work failed");
        }
    }
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}

}  // namespace Engine
