#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The road and battle scenes' pictures: the night road with its lanes, lanterns and gates, the
/// cart of ghosts, the pickup icons, the town gate at the road's end, the battle ground and towns.
class RoadPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
