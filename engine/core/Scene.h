#pragma once

#include <string>

namespace Engine {

/// A loaded scene as the scene-loaded notification reports it.
struct Scene {
    int buildIndex = -1;
    std::string name;
    [[nodiscard]] bool IsValid() const noexcept { return buildIndex >= 0; }
};

enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
