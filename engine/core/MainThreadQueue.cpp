/*
 * Collects callbacks under a lock and runs them in posting order, outside it.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guard.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapping first lets running work call Post without deadlocking; what it posts lands in
        // the emptied queue.
        batch.swap(queue);
    }
    for (auto& work : batch) Guard("Main-thread work", "", work);
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}

}  // namespace Engine
