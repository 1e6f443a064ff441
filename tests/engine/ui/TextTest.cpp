/*
 * Tests font layout directly and then Text components through the draw calls the fixture's
 * recorder collects. Glyph pictures are compared by texture pointer: an equal pointer shows that a
 * cached picture was reused, a different one that another glyph was drawn. The font path is shared
 * by the whole process, so the tests that redirect it through LUMEKO_FONT unset the variable and
 * call SetPath again before they end.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Quoted.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

/// Pixels with some coverage.
int InkedPixels(const Texture& texture) {
    // Coverage is the low byte of a pixel, and a value of 1 already counts, so the soft edges of a
    // glyph are included.
    int inked = 0;
    for (std::uint32_t pixel : texture.pixels()) inked += (pixel & 0xFFu) > 0 ? 1 : 0;
    return inked;
}

// Sums over placed glyphs, so a picture used twice in the layout is counted twice.
int InkedPixels(const Font::Layout& layout) {
    int inked = 0;
    for (const Font::PlacedGlyph& glyph : layout.glyphs) inked += InkedPixels(*glyph.picture);
    return inked;
}

TEST(Font, SimplifiedChineseRendersRealGlyphs) {
    ASSERT_TRUE(Font::IsAvailable()) << Font::path();
    EXPECT_TRUE(Font::HasGlyphs("请先同意协议 精魄 通票 鬼物 还剩3波 倍速x2"));
    const Font::Layout two = Font::LayOut("精魄", 48);
    const Font::Layout four = Font::LayOut("精魄通票", 48);
    ASSERT_EQ(two.glyphs.size(), 2u);
    ASSERT_EQ(four.glyphs.size(), 4u);
    EXPECT_GT(InkedPixels(two), 200);
    // Four characters should be about twice as wide as two; asking for more than one and a half
    // times leaves room for uneven advances. A pair 96 wide needs the four to exceed 144.
    EXPECT_GT(four.width, two.width * 3 / 2);
    EXPECT_GE(two.height, 48);
    // Every glyph has ink of its own, the second one placed right of the first.
    EXPECT_GT(InkedPixels(*two.glyphs[1].picture), 80);
    // A third of the width, not half, tolerates glyphs of unequal width while still ruling out two
    // glyphs drawn on top of each other.
    EXPECT_GE(two.glyphs[1].x, two.width / 3);
    EXPECT_EQ(Font::LayOut("", 48).width, 0);
    EXPECT_TRUE(Font::LayOut("", 48).glyphs.empty());
}

TEST(Font, AMissingFontFileGivesOneErrorLineAndTextsInTheDefaultFont) {
    // The last argument makes setenv replace a value that is already set in the environment.
    setenv("LUMEKO_FONT", "/nonexistent/fonts/missing.ttf", 1);
    Font::SetPath("");
    EXPECT_EQ(Font::path(), "/nonexistent/fonts/missing.ttf");
    // The capture opens after the path is set, so the single line counted below comes from using
    // the font: one availability check and layouts at sizes 32 and 40.
    LogCapture log;
    EXPECT_TRUE(Font::IsAvailable());
    const Font::Layout drawn = Font::LayOut("精魄", 32);
    EXPECT_GT(InkedPixels(drawn), 100) << "the text is drawn in the default font";
    EXPECT_GT(Font::LayOut("通票", 40).width, 0);
    ASSERT_EQ(log.Errors().size(), 1u) << "one line however many sizes are opened";
    EXPECT_NE(log.Errors()[0].find("/nonexistent/fonts/missing.ttf"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find(Font::kDefaultPath), std::string::npos);
    // Ends the redirect for the tests that follow in this process, and checks that a font is still
    // found afterwards.
    unsetenv("LUMEKO_FONT");
    Font::SetPath("");
    EXPECT_TRUE(Font::IsAvailable());
}

TEST(Font, AFontPathWithALineBreakStaysOnTheErrorLineEscaped) {
    // A file that is no font, and one that is not there: the file layer's own line names it too.
    for (const bool present : {true, false}) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            (present ? "lumeko font\nnot a font.ttf" : "lumeko font\nmissing.ttf");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the font is opened.
        if (present) std::ofstream(file) << "not a font";
        setenv("LUMEKO_FONT", file.c_str(), 1);
        Font::SetPath("");
        LogCapture log;
        EXPECT_GT(Font::LayOut("通票", 40).width, 0) << "the default font stands in";
        ASSERT_EQ(log.Errors().size(), 1u);
        // A raw line break from the file name would split one log entry over two lines; the name
        // must appear quoted and in its escaped form instead.
        EXPECT_EQ(log.Errors()[0].find('\n'), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find("'" + Escaped(file.string()) + "'"), std::string::npos)
            << log.Errors()[0];
        unsetenv("LUMEKO_FONT");
        Font::SetPath("");
        // Removing a file that does not exist only returns false, so this serves the pass without
        // a file too.
        std::filesystem::remove(file);
    }
}

TEST(Font, LinesOfCachedGlyphsLineUpAsAligned) {
    // Lines "1" and "111": the short line sits left, centred or right in the wider block.
    const Font::Layout one = Font::LayOut("1", 40);
    ASSERT_EQ(one.glyphs.size(), 1u);
    struct Case {
        LineAlign align;
        float leftSpare;  // share of the spare width left of the short line
    };
    for (const Case& c :
         {Case{LineAlign::Left, 0.0f}, Case{LineAlign::Center, 0.5f}, Case{LineAlign::Right, 1.0f}}) {
        const Font::Layout block = Font::LayOut("1\n111", 40, 0, c.align);
        // The line break yields no glyph: index 0 is the short line, and indices 1 to 3 are the
        // long one.
        ASSERT_EQ(block.glyphs.size(), 4u);
        EXPECT_GT(block.height, one.height);
        EXPECT_EQ(block.glyphs[0].y, 0);
        EXPECT_GT(block.glyphs[1].y, 0) << "the second line sits below the first";
        // With a "1" 20 wide and a block 60 wide the spare is 40, so the short line starts at 0,
        // 20 or 40. The tolerance of one pixel allows for rounding the centred case.
        const int spare = block.width - one.width;
        EXPECT_NEAR(block.glyphs[0].x, c.leftSpare * static_cast<float>(spare), 1.0f);
    }
}

/// The bounding box of draw calls [first, last), in raster pixels.
Rect BoundsOf(const std::vector<RecordingBackend::DrawCall>& calls, std::size_t first, std::size_t last) {
    // The range must hold at least one call, as the first is read unconditionally.
    Rect box = calls[first].Bounds();
    for (std::size_t i = first + 1; i < last; ++i) {
        const Rect next = calls[i].Bounds();
        const float x0 = std::min(box.x, next.x), y0 = std::min(box.y, next.y);
        // Rect stores a size, not a far corner, so the new minimum is subtracted from the larger
        // maximum: spans 10..30 and 25..50 merge to x 10, width 40.
        box = Rect{x0, y0, std::max(box.xMax(), next.xMax()) - x0, std::max(box.yMax(), next.yMax()) - y0};
    }
    return box;
}

class TextTest : public UiFixture {
protected:
    // Initialised after the base fixture's constructor has run, so the canvas already exists.
    // Centred on the 1080 x 1920 screen, the 400 x 200 rect covers 540 ± 200 by 960 ± 100.
    Text* label = MakeElement("Mileage", canvas->transform(), {400, 200})->gameObject()->AddComponent<Text>();
};

TEST_F(TextTest, AChangedLabelDrawsTheCachedGlyphsOfItsNewText) {
    label->text = "0.00km";
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 6u) << "one quad per glyph";
    // The recorder holds the latest frame only, so the pointer is kept here to compare with later
    // frames. In "0.00km" the indices 0, 2 and 3 are all the digit zero.
    const Texture* zero = recorder->calls()[0].texture;
    ASSERT_NE(zero, nullptr);
    EXPECT_GT(InkedPixels(*zero), 0);
    EXPECT_EQ(recorder->calls()[3].texture, zero) << "the same character, the same picture";

    label->color = Color::yellow();  // a tint, not a new picture
    runtime.Step();
    EXPECT_EQ(recorder->calls()[0].texture, zero);
    EXPECT_EQ(recorder->calls()[0].vertices[0].color, Color::yellow());

    // Only index 3 changes, from "0" to "2": the first quad must keep its picture while the fourth
    // gets another.
    label->text = "0.02km";
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 6u);
    EXPECT_EQ(recorder->calls()[0].texture, zero);
    EXPECT_NE(recorder->calls()[3].texture, zero);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    label->text = "还剩3波";
    label->fontSize = 40;
    // The rect spans raster x 340..740 and y 860..1060.
    struct Case {
        TextAnchor anchor;
        bool left, top, right, bottom;  // which rect edges the block touches
    };
    // The block is smaller than the rect in both directions, so a corner anchor touches exactly
    // two edges and the centred one touches none.
    const Case cases[] = {{TextAnchor::UpperLeft, true, true, false, false},
                          {TextAnchor::LowerRight, false, false, true, true},
                          {TextAnchor::MiddleCenter, false, false, false, false}};
    for (const Case& c : cases) {
        label->alignment = c.anchor;
        runtime.Step();
        ASSERT_EQ(recorder->calls().size(), 4u);
        const Rect block = BoundsOf(recorder->calls(), 0, 4);
        // Comparing the two booleans checks both ways: an edge that should be touched is, and one
        // that should not be is not.
        EXPECT_EQ(std::abs(block.x - 340.0f) < 1e-2f, c.left);
        EXPECT_EQ(std::abs(block.y - 860.0f) < 1e-2f, c.top);
        EXPECT_EQ(std::abs(block.xMax() - 740.0f) < 1e-2f, c.right);
        EXPECT_EQ(std::abs(block.yMax() - 1060.0f) < 1e-2f, c.bottom);
        if (c.anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR(block.center().x, 540.0f, 1e-2f);
            EXPECT_NEAR(block.center().y, 960.0f, 1e-2f);
        }
    }
}

TEST_F(TextTest, AnOutlineIsDrawnAroundAndBehindTheLetters) {
    label->text = "x3";
    label->fontSize = 60;
    label->outlineWidth = 4.0f;
    label->outlineColor = Color::black();
    label->color = Color::white();
    runtime.Step();
    const auto& calls = recorder->calls();
    ASSERT_EQ(calls.size(), 4u) << "the ring's two glyphs, then the letters'";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(calls[i].vertices[0].color, i < 2 ? Color::black() : Color::white());
    const Rect ring = BoundsOf(calls, 0, 2), letters = BoundsOf(calls, 2, 4);
    // An outline of 4 adds about 8 to the width, 4 on each side; asking for more than 6 leaves
    // slack for rounding.
    EXPECT_GT(ring.width, letters.width + 6.0f);
    EXPECT_NEAR(ring.center().x, letters.center().x, 1.0f);
}

TEST_F(TextTest, ClonesLayOutTheirOwnText) {
    label->text = "通票";
    runtime.Step();
    // The label has already been laid out and drawn when it is cloned, so a clone that kept using
    // the original's layout would show up below. Each text has two glyphs, which makes calls 0 and
    // 2 the first glyph of each.
    Text* copy = Object::Instantiate(label, canvas->transform());
    copy->text = "精魄";
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 4u);
    EXPECT_NE(recorder->calls()[0].texture, recorder->calls()[2].texture);
}

}  // namespace
