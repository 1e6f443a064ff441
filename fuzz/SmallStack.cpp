/*
 * Runs a function on a thread with a 1 MiB stack and waits for it to end, so runaway recursion
 * overflows early.
 */
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

namespace Fuzz {

void OnSmallStack(const std::function<void()>& body) {
    constexpr std::size_t kStackBytes = 1024 * 1024;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_t thread;
    auto run = [](void* work) -> void* {
        (*static_cast<const std::function<void()>*>(work))();
        return nullptr;
    };
    // body is passed by address; the join below keeps it alive until the thread has finished.
    if (pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body)) != 0) {
        std::fputs("fuzz: cannot start a thread with a small stack\n", stderr);
        std::abort();
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

}  // namespace Fuzz
