#include <cstdlib>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

/// Pixels with some coverage.
int InkedPixels(const Texture& texture) {
    int inked = 0;
    for (std::uint32_t pixel : texture.pixels()) inked += (pixel & 0xFFu) > 0 ? 1 : 0;
    return inked;
}

TEST(Font, SimplifiedChineseRendersRealGlyphs) {
    ASSERT_TRUE(Font::IsAvailable()) << Font::path();
    EXPECT_TRUE(Font::HasGlyphs("请先同意协议 精魄 通票 鬼物 还剩3波 倍速x2"));
    auto two = Font::Rasterize("精魄", 48);
    auto four = Font::Rasterize("精魄通票", 48);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(four, nullptr);
    EXPECT_GT(InkedPixels(*two), 200);
    EXPECT_GT(four->width(), two->width() * 3 / 2);
    EXPECT_GE(two->height(), 48);
    // Every glyph has ink of its own: the right half of the pair is not blank.
    int rightInk = 0;
    for (int y = 0; y < two->height(); ++y)
        for (int x = two->width() / 2; x < two->width(); ++x)
            rightInk += (two->GetPixel(x, y) & 0xFFu) > 0 ? 1 : 0;
    EXPECT_GT(rightInk, 80);
    EXPECT_EQ(Font::Rasterize("", 48), nullptr);
}

TEST(Font, AMissingFontFileGivesOneErrorLineAndTextsInTheDefaultFont) {
    setenv("LUMEKO_FONT", "/nonexistent/fonts/missing.ttf", 1);
    Font::SetPath("");
    EXPECT_EQ(Font::path(), "/nonexistent/fonts/missing.ttf");
    LogCapture log;
    EXPECT_TRUE(Font::IsAvailable());
    const auto drawn = Font::Rasterize("精魄", 32);
    ASSERT_NE(drawn, nullptr) << "the text is drawn in the default font";
    EXPECT_GT(InkedPixels(*drawn), 100);
    EXPECT_NE(Font::Rasterize("通票", 40), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u) << "one line however many sizes are opened";
    EXPECT_NE(log.Errors()[0].find("/nonexistent/fonts/missing.ttf"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find(Font::kDefaultPath), std::string::npos);
    unsetenv("LUMEKO_FONT");
    Font::SetPath("");
    EXPECT_TRUE(Font::IsAvailable());
}

TEST(Font, LinesOfCachedGlyphsLineUpAsAligned) {
    // Lines "1" and "111": the short line sits left, centred or right in the wider block.
    const auto one = Font::Rasterize("1", 40);
    ASSERT_NE(one, nullptr);
    struct Case {
        LineAlign align;
        float leftSpare;  // share of the spare width left of the short line
    };
    for (const Case& c :
         {Case{LineAlign::Left, 0.0f}, Case{LineAlign::Center, 0.5f}, Case{LineAlign::Right, 1.0f}}) {
        const auto block = Font::Rasterize("1\n111", 40, 0, c.align);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->height() > one->height(), true);
        // The first ink column of the first line, against the same glyph drawn alone.
        const auto firstInk = [](const Texture& t, int rows) {
            for (int x = 0; x < t.width(); ++x)
                for (int y = 0; y < rows; ++y)
                    if ((t.GetPixel(x, y) & 0xFFu) > 0) return x;
            return -1;
        };
        const int spare = block->width() - one->width();
        EXPECT_NEAR(firstInk(*block, one->height()) - firstInk(*one, one->height()),
                    c.leftSpare * static_cast<float>(spare), 1.0f);
    }
}

class TextTest : public UiFixture {
protected:
    Text* label = MakeElement("Mileage", canvas->transform(), {400, 200})->gameObject()->AddComponent<Text>();
};

TEST_F(TextTest, AnUnchangedLabelKeepsItsRasterisedImage) {
    label->text = "0.00km";
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    const Texture* first = recorder->calls()[0].texture;
    ASSERT_NE(first, nullptr);
    EXPECT_GT(InkedPixels(*first), 0);
    const std::string firstName = first->name();

    label->color = Color::yellow();  // a tint, not a new image
    runtime.Step();
    EXPECT_EQ(recorder->calls()[0].texture, first);
    EXPECT_EQ(recorder->calls()[0].vertices[0].color, Color::yellow());

    label->text = "0.02km";
    runtime.Step();
    EXPECT_NE(recorder->calls()[0].texture->name(), firstName);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    label->text = "还剩3波";
    label->fontSize = 40;
    // The rect spans raster x 340..740 and y 860..1060.
    struct Case {
        TextAnchor anchor;
        bool left, top, right, bottom;  // which rect edges the block touches
    };
    const Case cases[] = {{TextAnchor::UpperLeft, true, true, false, false},
                          {TextAnchor::LowerRight, false, false, true, true},
                          {TextAnchor::MiddleCenter, false, false, false, false}};
    for (const Case& c : cases) {
        label->alignment = c.anchor;
        runtime.Step();
        ASSERT_EQ(recorder->calls().size(), 1u);
        const Rect block = recorder->calls()[0].Bounds();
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
    ASSERT_EQ(recorder->calls().size(), 2u);
    const auto& ring = recorder->calls()[0];
    const auto& letters = recorder->calls()[1];
    EXPECT_EQ(ring.vertices[0].color, Color::black());
    EXPECT_EQ(letters.vertices[0].color, Color::white());
    EXPECT_GT(ring.Bounds().width, letters.Bounds().width + 6.0f);
    EXPECT_NEAR(ring.Bounds().center().x, letters.Bounds().center().x, 1.0f);
}

TEST_F(TextTest, ClonesRasteriseTheirOwnImage) {
    label->text = "通票";
    runtime.Step();
    Text* copy = Object::Instantiate(label, canvas->transform());
    copy->text = "精魄";
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 2u);
    EXPECT_NE(recorder->calls()[0].texture, recorder->calls()[1].texture);
}

}  // namespace
