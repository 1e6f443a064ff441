/*
 * Holds the pixel arithmetic beneath the painting: packing, mixing two colours, and source-over
 * blending with straight, not premultiplied, alpha. Coordinates outside the picture are ignored by
 * Blend and read as transparent by At.
 */
#include "content/Art/Pixmap.h"

#include <algorithm>

namespace Content::Art {
namespace {

std::uint32_t Pack(Rgba c) {
    // Widening first matters: a byte promoted to int would overflow when shifted by 24.
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           std::uint32_t{c.a};
}

Rgba Unpack(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
            static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        // Adding 0.5 rounds to the nearest value: 200 towards 10 at t = 0.1 gives 181.
        return static_cast<std::uint8_t>(static_cast<float>(x) +
                                         (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Pixmap::Pixmap(int width, int height)
    : w(std::max(1, width)), h(std::max(1, height)), pixels(static_cast<std::size_t>(w) * h, 0u) {}

Rgba Pixmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
    return Unpack(pixels[static_cast<std::size_t>(y) * w + x]);
}

void Pixmap::Blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0.0f) return;
    std::uint32_t& word = pixels[static_cast<std::size_t>(y) * w + x];
    const Rgba dst = Unpack(word);
    const float sa = colour.a / 255.0f * std::min(coverage, 1.0f);
    const float da = dst.a / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) return;
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        // Dividing by outA undoes the alpha weighting: opaque white at coverage 0.5 over an empty
        // pixel stays 255 in each channel and stores alpha 128. The early return above keeps the
        // divisor from being zero.
        return static_cast<std::uint8_t>((s * sa + d * da * (1.0f - sa)) / outA + 0.5f);
    };
    word = Pack({channel(colour.r, dst.r), channel(colour.g, dst.g), channel(colour.b, dst.b),
                 static_cast<std::uint8_t>(outA * 255.0f + 0.5f)});
}

}  // namespace Content::Art
