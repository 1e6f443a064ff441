#pragma once

namespace Engine {

/// The logical screen size in pixels (portrait 1080 x 1920 unless the platform says otherwise).
class Screen {
public:
    static int width() noexcept { return w; }
    static int height() noexcept { return h; }
    /// Set by the platform layer from --screen, or by tests.
    static void SetResolution(int width, int height) noexcept {
        w = width;
        h = height;
    }

private:
    static inline int w = 1080;
    static inline int h = 1920;
};

}  // namespace Engine
