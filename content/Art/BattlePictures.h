#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The battle's pictures: the followers' body parts (cut from their card figures, so a follower on
/// the field is the character on its card), the turret, the strike, the shots, the skill's area
/// and the health bars.
class BattlePictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
