#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The road and battle HUD: follower cards, counters, the steering wheel, the speed, pause and ad
/// buttons, the bars, the currency icons (ghost fire, tickets, spirit) and the critical burst.
class HudPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
