#pragma once

#include <cstddef>

namespace Fuzz {

/// The largest input of the loader a fuzz program drives: the size cap of its kind of file, so the
/// fuzzer can grow inputs as far as the game would read them. Each fuzz entry defines it.
extern const std::size_t kMaxInputBytes;

}  // namespace Fuzz
