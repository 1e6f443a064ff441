#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Content {

/// Builds the scene objects of the road and battle scenes: pictures and labels placed in the world.
class WorldFactory {
public:
    /// An object drawing a named picture at a local position (world units), uniformly scaled.
    static Engine::SpriteRenderer* Picture(Engine::Transform* parent, const std::string& name,
                                           const std::string& sprite, glm::vec3 position, int sortingOrder,
                                           float scale = 1.0f);
    /// A text label drawn in the world (fontSize in hundredths of a world unit), outlined.
    static Engine::Text* Label(Engine::Transform* parent, const std::string& name, glm::vec3 position,
                               int fontSize, Engine::Color color, int sortingOrder, float outline,
                               Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
};

}  // namespace Content
