#pragma once

#include "engine/render/Color.h"

namespace Services::Ui {

/// The stand-in services' own colours: plain and unlike the game's, so their dialogs read as the
/// store's or the ad network's, not as part of the game.
struct DialogColors {
    static constexpr Engine::Color Sheet{0.97f, 0.97f, 0.98f, 1.0f};
    static constexpr Engine::Color Brand{0.10f, 0.62f, 0.74f, 1.0f};
    static constexpr Engine::Color Quiet{0.62f, 0.64f, 0.68f, 1.0f};
    static constexpr Engine::Color Warn{0.90f, 0.45f, 0.18f, 1.0f};
    static constexpr Engine::Color Ink{0.16f, 0.17f, 0.20f, 1.0f};
};

}  // namespace Services::Ui
