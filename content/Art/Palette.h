/*
 * Names the base colours the pictures share, compile-time constants that are opaque except for
 * Clear; callers thin them with WithAlpha or blend them with Mix.
 */
#pragma once

#include "content/Art/Pixmap.h"

namespace Content::Art {

/// The shared colours of the game's look: a night road lit by paper lanterns.
struct Palette {
    static constexpr Rgba NightDeep{12, 16, 38};
    static constexpr Rgba Night{24, 32, 66};
    static constexpr Rgba NightLight{48, 60, 110};
    static constexpr Rgba Ink{10, 8, 14};
    static constexpr Rgba LanternRed{200, 38, 36};
    static constexpr Rgba LanternOrange{240, 128, 40};
    static constexpr Rgba Ember{255, 190, 90};
    static constexpr Rgba Jade{46, 168, 120};
    static constexpr Rgba JadeDark{22, 96, 74};
    static constexpr Rgba Paper{244, 236, 214};
    static constexpr Rgba PaperShade{196, 184, 160};
    static constexpr Rgba Gold{246, 196, 60};
    static constexpr Rgba GoldDark{170, 118, 24};
    static constexpr Rgba Spirit{140, 220, 255};
    static constexpr Rgba Violet{120, 80, 170};
    static constexpr Rgba Wood{112, 70, 40};
    static constexpr Rgba WoodDark{70, 42, 24};
    static constexpr Rgba Stone{92, 96, 110};
    static constexpr Rgba Road{46, 44, 56};
    static constexpr Rgba White{255, 255, 255};
    // Fading to Clear also pulls red, green and blue towards black, because Mix blends the four
    // channels separately: halfway from Ember at alpha 160 the colour is 128, 95, 45 at alpha 80.
    static constexpr Rgba Clear{0, 0, 0, 0};
};

}  // namespace Content::Art
