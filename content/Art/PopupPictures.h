#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The reward pop-ups' pictures: the lacquer slot machine with its lever, lanterns, lights, reel
/// window and reel symbols; the gacha's talisman card back and its three spirit-flame faces; the
/// pop-up panel and title ribbon.
class PopupPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
