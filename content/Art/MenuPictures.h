#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The main menu's badges and icons, and the plates of the shop and roster windows.
class MenuPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
