/*
 * Checks what images draw, by setting properties, stepping one frame and measuring the geometry in
 * the draw calls the fixture's recorder has kept. Area, bounds, texture coordinates, vertex
 * colours and the order of the calls stand in for looking at pixels. The filled shapes are
 * compared with a fixed rectangle that matches the image made by the test class, so the size and
 * place of that image must change together with the constant.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

// The fixture's canvas maps one unit to one pixel; a 200 x 100 image at the centre spans
// raster x 440..640 and y 910..1010 (y down).
constexpr Rect kFull{440.0f, 910.0f, 200.0f, 100.0f};

// Gives each test one centred image of the size kFull expects. It is made before the test body
// runs, so it comes first among the canvas's children.
class ImageTest : public UiFixture {
protected:
    Image* image = MakeImage("SkillMask", canvas->transform(), {200, 100});

    // Steps one frame and returns its first draw call, or null if nothing was drawn. The pointer
    // leads into the recorder's own list, so the tests read it before they step again.
    const RecordingBackend::DrawCall* Drawn() {
        runtime.Step();
        return recorder->calls().empty() ? nullptr : &recorder->calls().front();
    }
};

// A failure is reported with a line in this helper, so callers that loop over cases add a
// SCOPED_TRACE to show which case it was.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

TEST_F(ImageTest, FilledImagesDrawTheirFillAmount) {
    struct Case {
        const char* label;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect bounds;
        float coveredShare;  // of the rect's area
    };
    // Angles are taken on the rect squashed to a square, so the area follows the fill exactly at
    // every eighth; 0.9 from the bottom leaves out a 36-degree wedge of area tan(36)/8.
    const float nearlyWhole = 1.0f - std::tan(36.0f * std::numbers::pi_v<float> / 180.0f) / 8.0f;
    // A quarter from the right is 50 wide and starts at 640 - 50 = 590; 0.3 from the bottom is 30
    // high and starts at 1010 - 30 = 980. The eighth is a triangle covering half of its quarter,
    // so its bounds are those of the whole quarter. At 0.9 the missing wedge takes part of the
    // bottom edge but leaves all four corners, so the bounds stay whole and only the area shows
    // the gap.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, {440, 910, 50, 100}, 0.25f},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, {590, 910, 50, 100}, 0.25f},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.3f, {440, 980, 200, 30}, 0.3f},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.3f, {440, 910, 200, 30}, 0.3f},
        {"radial quarter clockwise from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         {440, 960, 100, 50},
         0.25f},
        {"radial quarter anticlockwise from the bottom",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         {540, 960, 100, 50},
         0.25f},
        {"radial eighth clockwise from the top",
         FillMethod::Radial360,
         2,
         true,
         0.125f,
         {540, 910, 100, 50},
         0.125f},
        {"radial half from the right", FillMethod::Radial360, 1, true, 0.5f, {440, 960, 200, 50}, 0.5f},
        {"radial whole", FillMethod::Radial360, 3, true, 1.0f, kFull, 1.0f},
        {"radial nearly whole", FillMethod::Radial360, 0, true, 0.9f, kFull, nearlyWhole},
    };
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        const auto* call = Drawn();
        ASSERT_NE(call, nullptr);
        // In square pixels: a share of 0.25 is 0.25 * 200 * 100 = 5000. The area catches a wrong
        // shape that happens to have the right bounds.
        EXPECT_NEAR(call->Area(), c.coveredShare * kFull.width * kFull.height, 0.5f);
        ExpectRect(call->Bounds(), c.bounds);
    }
}

TEST_F(ImageTest, TheFillCutsTheSpriteToo) {
    auto texture = Texture::FromPixels(4, 2, std::vector<std::uint32_t>(8, 0xFFFFFFFFu), "bar");
    image->sprite = Sprite::Create(texture, Rect{2, 0, 2, 2});  // the right half of the texture
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    const auto* call = Drawn();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->texture, texture.get());
    // Each starts at the far end of the range, so the first vertex replaces both; with no vertices
    // the checks below would fail.
    float minU = 1.0f, maxU = 0.0f;
    for (const Vertex& v : call->vertices) {
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(minU, 0.5f);
    // The sprite covers u from 0.5 to 1. Half a fill must end at 0.75; reaching 1 would mean the
    // picture was squeezed instead of cut.
    EXPECT_FLOAT_EQ(maxU, 0.75f);
}

TEST_F(ImageTest, FillAmountIsClampedAndEmptyDrawsNothing) {
    image->type = ImageType::Filled;
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.01f);  // the skill cooldown's last step goes just below zero
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    // An amount of zero leaves out the draw call altogether instead of sending one without area.
    EXPECT_EQ(Drawn(), nullptr);
    // The amount is still 0 here, so the full area drawn next shows that it counts for filled
    // images alone.
    image->type = ImageType::Simple;
    ASSERT_NE(Drawn(), nullptr);
    EXPECT_NEAR(Drawn()->Area(), kFull.width * kFull.height, 0.5f) << "a simple image ignores the fill";
}

TEST_F(ImageTest, SetNativeSizeTakesTheSpritePixels) {
    auto texture = Texture::FromPixels(64, 32, std::vector<std::uint32_t>(64 * 32, 0xFFFFFFFFu), "icon");
    image->sprite = Sprite::Create(texture);
    image->SetNativeSize();
    EXPECT_EQ(image->GetComponent<RectTransform>()->size(), glm::vec2(64, 32));
    image->sprite = nullptr;
    // Starts after the first SetNativeSize, so the one error can only come from the call without a
    // sprite; it has to name the object.
    LogCapture log;
    image->SetNativeSize();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("SkillMask"), std::string::npos);
}

TEST_F(ImageTest, CanvasGroupAlphasMultiplyDownTheTree) {
    image->color = Color{1, 1, 1, 0.8f};
    GameObject* panel = MakeElement("panel", canvas->transform(), {10, 10})->gameObject();
    // Puts the image two groups deep, under the panel and the canvas. Its own 0.8 is multiplied by
    // both: 0.8 * 0.5 * 0.5 = 0.2.
    image->transform()->SetParent(panel->transform(), false);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const auto* call = Drawn();
    ASSERT_NE(call, nullptr);
    EXPECT_NEAR(call->vertices[0].color.a, 0.2f, 1e-6f);
}

TEST_F(ImageTest, ACanvasDrawsInHierarchyOrderAndCanvasesBySortingOrder) {
    Canvas* front = MakeCanvas("front", 10);
    Canvas* back = MakeCanvas("back", -10);
    // Each texture's name marks its image in the recorded calls. The sprites are given in another
    // order than the one expected, so order of creation or assignment cannot pass by chance.
    MakeImage("on front", front->transform(), {1, 1})->sprite =
        Sprite::Create(Texture::FromPixels(1, 1, {0xFFFFFFFFu}, "front"));
    MakeImage("on back", back->transform(), {1, 1})->sprite =
        Sprite::Create(Texture::FromPixels(1, 1, {0xFFFFFFFFu}, "back"));
    auto second = MakeImage("second", canvas->transform(), {1, 1});
    second->sprite = Sprite::Create(Texture::FromPixels(1, 1, {0xFFFFFFFFu}, "second"));
    image->sprite = Sprite::Create(Texture::FromPixels(1, 1, {0xFFFFFFFFu}, "first"));
    // Has no sprite, so it would show up as "plain" in the list if an inactive object were drawn.
    MakeImage("hidden", canvas->transform(), {1, 1})->gameObject()->SetActive(false);
    runtime.Step();
    std::vector<std::string> order;
    for (const auto& call : recorder->calls()) order.push_back(call.texture ? call.texture->name() : "plain");
    EXPECT_EQ(order, (std::vector<std::string>{"back", "first", "second", "front"}));
}

}  // namespace
