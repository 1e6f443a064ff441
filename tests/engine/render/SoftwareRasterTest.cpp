#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/SoftwareRaster.h"

using namespace Engine;

namespace {

constexpr int kSize = 32;
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
constexpr std::uint32_t kGrey = 0xFF404040u;  // ARGB

/// A 32 x 32 frame cleared to grey and a raster drawing into it.
struct Frame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, 0);
    SoftwareRaster raster{pixels.data(), kSize, kSize, kSize};
    Frame() { raster.Clear(Color::FromRGBA32(0x404040FFu)); }
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * kSize + x)];
    }
};

/// The quad RenderContext::DrawQuad hands over: corners bottom-left, bottom-right, top-right,
/// top-left in raster pixels (y down), the whole texture shown upright.
std::array<Vertex, 4> Quad(glm::vec2 bottomLeft, glm::vec2 right, glm::vec2 up, Color tint = Color::white()) {
    return {Vertex{bottomLeft, {0.0f, 1.0f}, tint}, Vertex{bottomLeft + right, {1.0f, 1.0f}, tint},
            Vertex{bottomLeft + right + up, {1.0f, 0.0f}, tint}, Vertex{bottomLeft + up, {0.0f, 0.0f}, tint}};
}

std::shared_ptr<const Texture> Solid(int w, int h, std::uint32_t rgba) {
    return Texture::FromPixels(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgba),
                               "solid");
}

TEST(SoftwareRaster, AnUprightQuadOffTheGridLandsOnWholePixelsAtItsSize) {
    Frame frame;
    const auto red = Solid(8, 4, 0xFF0000FFu);
    const auto quad = Quad({10.4f, 20.3f}, {8.0f, 0.0f}, {0.0f, -4.0f});
    ASSERT_TRUE(frame.raster.DrawQuad(*red, quad, kQuad));
    for (int y = 14; y < 20; ++y)
        for (int x = 8; x < 20; ++x) {
            const bool inside = x >= 10 && x < 18 && y >= 16 && y < 20;
            EXPECT_EQ(frame.At(x, y), inside ? 0xFFFF0000u : kGrey) << x << "," << y;
        }
}

TEST(SoftwareRaster, BlendsOverTheFrameWithTheTint) {
    struct Case {
        std::uint32_t texel;  // RGBA
        Color tint;
        std::uint32_t expected;  // ARGB over grey 0x40
    };
    const Case cases[] = {
        {0xFFFFFFFFu, Color::white(), 0xFFFFFFFFu},
        {0xFFFFFF00u, Color::white(), kGrey},                       // clear: the frame shows
        {0xFF000080u, Color::white(), 0xFFA02020u},                 // half red: (255 + 64) / 2, 64 / 2
        {0xFFFFFFFFu, Color{0.0f, 1.0f, 0.0f, 1.0f}, 0xFF00FF00u},  // tinted green
        {0xFFFFFFFFu, Color{1.0f, 1.0f, 1.0f, 0.0f}, kGrey},        // a clear tint draws nothing
    };
    for (const Case& c : cases) {
        Frame frame;
        const auto texture = Solid(4, 4, c.texel);
        // The second draw goes through the picture's runs, found on it.
        for (int draw = 0; draw < 2; ++draw) {
            frame.raster.Clear(Color::FromRGBA32(0x404040FFu));
            ASSERT_TRUE(frame.raster.DrawQuad(
                *texture, Quad({4.0f, 8.0f}, {4.0f, 0.0f}, {0.0f, -4.0f}, c.tint), kQuad));
            EXPECT_NEAR(static_cast<int>((frame.At(5, 5) >> 16) & 0xFF),
                        static_cast<int>((c.expected >> 16) & 0xFF), 1)
                << "draw " << draw;
            EXPECT_NEAR(static_cast<int>((frame.At(5, 5) >> 8) & 0xFF),
                        static_cast<int>((c.expected >> 8) & 0xFF), 1)
                << "draw " << draw;
            EXPECT_NEAR(static_cast<int>(frame.At(5, 5) & 0xFF), static_cast<int>(c.expected & 0xFF), 1)
                << "draw " << draw;
        }
    }
}

TEST(SoftwareRaster, AStretchedPictureFillsItsWholeRectWithItsColours) {
    Frame frame;
    // Left column red, right column blue, scaled 2 x 2 to 16 x 8.
    const auto split =
        Texture::FromPixels(2, 2, {0xFF0000FFu, 0x0000FFFFu, 0xFF0000FFu, 0x0000FFFFu}, "split");
    ASSERT_TRUE(frame.raster.DrawQuad(*split, Quad({0.0f, 8.0f}, {16.0f, 0.0f}, {0.0f, -8.0f}), kQuad));
    EXPECT_EQ(frame.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(frame.At(15, 7), 0xFF0000FFu);
    EXPECT_EQ(frame.At(16, 0), kGrey) << "nothing beyond the rect";
    frame.raster.EndFrame();
    ASSERT_TRUE(frame.raster.DrawQuad(*split, Quad({0.0f, 8.0f}, {16.0f, 0.0f}, {0.0f, -8.0f}), kQuad));
    EXPECT_EQ(frame.At(15, 7), 0xFF0000FFu) << "the kept scaled copy draws the same";
}

TEST(SoftwareRaster, ATurnedQuadShowsItsPictureTurned) {
    Frame frame;
    // Top row red, bottom row blue; turned a quarter to the left, the top row comes to the left.
    const auto rows = Texture::FromPixels(2, 2, {0xFF0000FFu, 0xFF0000FFu, 0x0000FFFFu, 0x0000FFFFu}, "rows");
    // Bottom-left corner at (24, 24): "right" runs up the screen, "up" runs to the left.
    ASSERT_TRUE(frame.raster.DrawQuad(*rows, Quad({24.0f, 24.0f}, {0.0f, -16.0f}, {-16.0f, 0.0f}), kQuad));
    EXPECT_EQ(frame.At(10, 16), 0xFFFF0000u) << "the top row is on the left";
    EXPECT_EQ(frame.At(20, 16), 0xFF0000FFu) << "the bottom row is on the right";
    EXPECT_EQ(frame.At(16, 4), kGrey) << "nothing outside the quad";
    EXPECT_EQ(frame.At(26, 16), kGrey);
}

TEST(SoftwareRaster, LeavesTrianglesThatAreNoQuadToTheCaller) {
    Frame frame;
    const auto red = Solid(2, 2, 0xFF0000FFu);
    auto skewed = Quad({4.0f, 20.0f}, {10.0f, 0.0f}, {0.0f, -10.0f});
    skewed[2].position += glm::vec2(5.0f, 0.0f);  // no longer a parallelogram
    EXPECT_FALSE(frame.raster.DrawQuad(*red, skewed, kQuad));
    EXPECT_FALSE(frame.raster.DrawQuad(*red, std::span(skewed).first(3), std::span(kQuad).first(3)));
    EXPECT_EQ(frame.At(8, 15), kGrey);
}

}  // namespace
