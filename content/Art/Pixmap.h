#pragma once

#include <cstdint>
#include <vector>

namespace Content::Art {

/// An 8-bit RGBA colour.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    /// The same colour with another alpha (0..255).
    [[nodiscard]] constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

/// Linear blend of two colours, t in 0..1.
Rgba Mix(Rgba a, Rgba b, float t);

/// A picture being painted: RGBA pixels packed 0xRRGGBBAA, row by row from the top.
class Pixmap {
public:
    Pixmap(int width, int height);

    [[nodiscard]] int width() const noexcept { return w; }
    [[nodiscard]] int height() const noexcept { return h; }
    [[nodiscard]] Rgba At(int x, int y) const;
    /// Paints `colour` over the pixel with the given coverage (0..1), source-over.
    void Blend(int x, int y, Rgba colour, float coverage);
    /// The pixels, packed 0xRRGGBBAA as textures take them.
    [[nodiscard]] const std::vector<std::uint32_t>& Pixels() const noexcept { return pixels; }

private:
    int w, h;
    std::vector<std::uint32_t> pixels;
};

}  // namespace Content::Art
