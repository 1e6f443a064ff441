#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace Engine {

/// One corner of a drawn triangle: a position (in the space of whoever hands it over), texture
/// coordinates 0..1 from the texture's top-left, and a tint.
struct Vertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color;
};

}  // namespace Engine
