#pragma once

#include <cstddef>
#include <functional>

namespace Fuzz {

/// The largest input of the loader a fuzz program drives: the size cap of its kind of file, so the
/// fuzzer can grow inputs as far as the game would read them. Each fuzz entry defines it.
extern const std::size_t kMaxInputBytes;

/// Runs `body` on a thread with a 1 MB stack, about what a phone's main thread has, so an input
/// that needs a deeper stack crashes here as it would there.
void OnSmallStack(const std::function<void()>& body);

}  // namespace Fuzz
