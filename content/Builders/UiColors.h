#pragma once

#include "content/Art/Palette.h"
#include "engine/render/Color.h"

namespace Content {

/// A palette colour as a UI tint.
constexpr Engine::Color ToColor(Art::Rgba c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
}

/// The tints the UI texts share, taken from the art palette so words and pictures match.
struct UiColors {
    static constexpr Engine::Color Paper = ToColor(Art::Palette::Paper);
    static constexpr Engine::Color Gold = ToColor(Art::Palette::Gold);
    /// Spirit numbers: the palette's spirit blue, lightened to read on the night panels.
    static constexpr Engine::Color Spirit = ToColor({190, 236, 255});
};

}  // namespace Content
