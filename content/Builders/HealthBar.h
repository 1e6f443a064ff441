#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/ui/Image.h"

namespace Content {

/// A health bar over something in the battle field, on a small world canvas of its own.
class HealthBar {
public:
    /// A bar of `size` canvas units (100 a world unit) at `at` under `parent`: the back picture,
    /// with a child `fillName` filled from the left. Returns the back image.
    static Engine::Image* Build(Engine::Transform* parent, glm::vec3 at, glm::vec2 size,
                                const std::string& back, const std::string& fill,
                                const std::string& fillName);
};

}  // namespace Content
