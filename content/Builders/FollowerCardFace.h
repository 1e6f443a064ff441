#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class Transform;
}

namespace Content {

/// The face of a follower card as the HUD and the roster editor show it: the card picture, the
/// follower's icon, its energy cost on a ghost fire, and its attack and health marks.
class FollowerCardFace {
public:
    static constexpr glm::vec2 kSize{196.0f, 270.0f};

    /// The parts a card's collector lists.
    struct Parts {
        Engine::Image* face = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* need = nullptr;
        Engine::Text* attack = nullptr;
        Engine::Text* hp = nullptr;
    };

    /// Adds the face's parts under `card`, which keeps the card's size.
    static Parts Build(Engine::Transform* card);
};

}  // namespace Content
