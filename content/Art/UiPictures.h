#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// Panels, buttons, badges and bars of the menus and the HUD.
class UiPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
