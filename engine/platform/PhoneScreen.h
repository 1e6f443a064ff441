#pragma once

#include <optional>

namespace Engine {

/// The logical screen on a phone: the display's own pixels, taken in portrait (the shorter side
/// across), whichever way the phone was held at start.
class PhoneScreen {
public:
    /// A screen size in pixels.
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    /// The display's size with the shorter side as the width.
    [[nodiscard]] static Size Portrait(int displayWidth, int displayHeight);
    /// The first display's size in portrait, or nothing when SDL cannot tell it (logged).
    [[nodiscard]] static std::optional<Size> OfDisplay();
};

}  // namespace Engine
