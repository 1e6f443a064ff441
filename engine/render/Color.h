#pragma once

#include <cstdint>

namespace Engine {

/// An RGBA colour with float channels in 0..1 (not clamped until drawn).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From a packed 0xRRGGBBAA value.
    static constexpr Color FromRGBA32(std::uint32_t rgba) noexcept {
        return {static_cast<float>((rgba >> 24) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgba & 0xFFu) / 255.0f};
    }
    /// Packed 0xRRGGBBAA, channels clamped to 0..1 and rounded.
    [[nodiscard]] std::uint32_t ToRGBA32() const noexcept;
    /// The same colour with another alpha.
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const noexcept { return {r, g, b, alpha}; }

    static constexpr Color white() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Fully transparent black.
    static constexpr Color clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() noexcept { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() noexcept { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() noexcept { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color gray() noexcept { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    friend constexpr bool operator==(const Color&, const Color&) noexcept = default;
};

/// Channel-wise product (tints multiply).
constexpr Color operator*(const Color& x, const Color& y) noexcept {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

}  // namespace Engine
