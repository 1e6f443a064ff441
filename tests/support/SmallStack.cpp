/*
 * Runs a function on a new POSIX thread of the requested stack size and blocks until it has
 * finished.
 */
#include "tests/support/SmallStack.h"

#include <pthread.h>

#include <stdexcept>

namespace Engine {
namespace {

// An exception that leaves the body ends the program, as it cannot cross to the waiting thread.
void* RunBody(void* body) {
    (*static_cast<const std::function<void()>*>(body))();
    return nullptr;
}

}  // namespace

void SmallStack::Run(const std::function<void()>& body, std::size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    const int started =
        pthread_create(&thread, &attributes, &RunBody, const_cast<std::function<void()>*>(&body));
    pthread_attr_destroy(&attributes);
    if (started != 0) throw std::runtime_error("cannot start a thread with a small stack");
    // The thread holds only a pointer to the caller's function, so returning before it ends would
    // leave that pointer dangling.
    pthread_join(thread, nullptr);
}

}  // namespace Engine
