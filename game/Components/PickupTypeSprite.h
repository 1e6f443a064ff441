#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/Components/PickupType.h"

namespace Components {

/// The icon of one pickup kind.
struct PickupTypeSprite {
    PickupType type = PickupType::Energy;
    std::shared_ptr<const Engine::Sprite> sprite;
};

}  // namespace Components
