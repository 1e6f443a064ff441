#pragma once

#include <cstdint>

namespace Components::Manager {

/// Background music tracks.
enum class MusicType : std::int32_t { Main = 0, Road1 = 1, Road2 = 2, Fight = 3 };

}  // namespace Components::Manager
