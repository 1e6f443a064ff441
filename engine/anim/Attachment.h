#pragma once

#include <memory>
#include <string>

#include "engine/anim/LocalPose.h"

namespace Engine {

class Sprite;

/// A cut-out picture placed on a slot's bone: its pose puts the sprite's pivot in the bone's space;
/// width and height are the drawn size in skeleton units (0: the sprite's own pixel size).
struct Attachment : LocalPose {
    std::string name;
    /// Name the sprite was looked up by.
    std::string spriteName;
    /// The sprite from the lookup given at load; null when none was given or it had no such sprite.
    std::shared_ptr<const Sprite> sprite;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace Engine
