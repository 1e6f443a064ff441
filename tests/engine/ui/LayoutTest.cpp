/*
 * Checks where elements end up on the screen for many resolutions and for overlay, camera and
 * world canvases. A test builds elements with anchors, sizes and positions, sets a resolution or
 * moves an object, and reads the result through Canvas::ScreenCenterOf or from the recorded draw
 * calls. The first follows a change at once, without a step; the draw calls need a step first.
 * Screen points count from the bottom-left corner, and the expected numbers rest on the canvas's
 * reference size of 1080 x 1920.
 */
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

using LayoutTest = UiFixture;

// Compares to a hundredth of a pixel, which leaves room for float rounding in the scale factors.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(LayoutTest, CornerAnchorsFollowTheScreenShape) {
    struct Case {
        int width, height;
        glm::vec2 expectedCentre;  // screen pixels, origin bottom-left
    };
    // A 100 x 100 badge, pivot at its top-right, 20 left of and 30 below the top-right corner. The
    // canvas scale is the smaller of the width and height ratios to 1080 x 1920.
    const float small = 1280 / 1920.0f, large = 1440 / 1080.0f;
    // The centre is half the badge's size beyond its margins: 20 + 50 = 70 from the right and 30 +
    // 50 = 80 from the top. On 720 x 1280 the scale is 2/3, so the centre lies at about (673.3,
    // 1226.7). On 1200 x 1920 the width ratio is larger than 1 but the height ratio is 1, so the
    // margins keep their size.
    const Case cases[] = {{1080, 1920, {1080 - 70, 1920 - 80}},
                          {1080, 2400, {1080 - 70, 2400 - 80}},
                          {1200, 1920, {1200 - 70, 1920 - 80}},
                          {720, 1280, {720 - 70 * small, 1280 - 80 * small}},
                          {1440, 3200, {1440 - 70 * large, 3200 - 80 * large}}};
    RectTransform* badge = MakeElement("badge", canvas->transform(), {100, 100});
    badge->pivot = {1, 1};
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetAnchoredPosition({-20, -30});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        ExpectNear(Canvas::ScreenCenterOf(badge), c.expectedCentre);
        // The anchored position is in canvas units, so it must read the same on every screen while
        // the pixel position changes.
        ExpectNear(badge->anchoredPosition(), {-20, -30});
    }
}

TEST_F(LayoutTest, OverlayAndCameraCanvasesFitTheWholeReferenceOnEveryScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the smaller ratio: for 2160 x 2880 the ratios are 2 and 1.5, so it is 1.5.
    const Case cases[] = {{1080, 1920, 1.0f},           {1080, 2400, 1.0f},
                          {1200, 1920, 1.0f},           {720, 1280, 720 / 1080.0f},
                          {1440, 3200, 1440 / 1080.0f}, {2160, 2880, 2880 / 1920.0f}};
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    // Away from the origin, so a camera canvas that did not follow its camera would show its
    // corners in the wrong place.
    eye->transform()->SetPosition({-5, 2, -10});
    Camera* camera = eye->AddComponent<Camera>();
    // Zoomed in as the battle's intro is: the camera's size must not change the UI's.
    camera->SetOrthographicSize(9.6f);
    // The reference screen's top-left and bottom-right corner pieces, laid out from the centre.
    RectTransform* topLeft = MakeElement("topLeft", canvas->transform(), {100, 100}, {-490, 910});
    RectTransform* bottomRight = MakeElement("bottomRight", canvas->transform(), {100, 100}, {490, -910});
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        canvas->renderMode = mode;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.width << "x" << c.height << " mode " << static_cast<int>(mode));
            Screen::SetResolution(c.width, c.height);
            EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
            // The canvas grows beyond the reference where the screen has another shape: 2160 x
            // 2880 at scale 1.5 gives 1440 x 1920 units, so it still fills the screen exactly.
            ExpectNear(canvas->size() * c.scale, {c.width, c.height});
            const glm::vec2 centre{c.width * 0.5f, c.height * 0.5f};
            // The pieces sit in the corners of the reference area, not of the screen. On 2160 x
            // 2880 the top-left one is at 1080 - 490 * 1.5 = 345 and 1440 + 910 * 1.5 = 2805.
            ExpectNear(Canvas::ScreenCenterOf(topLeft), centre + glm::vec2{-490, 910} * c.scale);
            ExpectNear(Canvas::ScreenCenterOf(bottomRight), centre + glm::vec2{490, -910} * c.scale);
        }
    }
}

TEST_F(LayoutTest, StretchedAnchorsCoverTheParent) {
    Screen::SetResolution(1080, 2400);
    Image* backdrop = MakeImage("backdrop", canvas->transform(), {0, 0});
    // With the anchors in opposite corners, the size of zero given above means no difference from
    // the parent, so the image is as large as the canvas.
    backdrop->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    const Rect drawn = recorder->calls()[0].Bounds();
    EXPECT_NEAR(drawn.x, 0.0f, 1e-2f);
    EXPECT_NEAR(drawn.y, 0.0f, 1e-2f);
    EXPECT_NEAR(drawn.width, 1080.0f, 1e-2f);
    EXPECT_NEAR(drawn.height, 2400.0f, 1e-2f);
}

TEST_F(LayoutTest, AFittedPictureKeepsItsShapeOnEveryScreen) {
    // A 9:16 sky envelops the screen, cut at the longer side; a 9:5 band spans the width.
    Image* sky = MakeImage("sky", canvas->transform(), {0, 0});
    sky->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* envelope = sky->gameObject()->AddComponent<AspectRatioFitter>();
    // On 1080 x 2400 the height decides: 2400 * 0.5625 = 1350 wide, 270 more than the screen. On
    // 1200 x 1920 the width decides: 1200 / 0.5625 is about 2133 high.
    envelope->aspectRatio = 270.0f / 480.0f;
    Image* band = MakeImage("mountains", canvas->transform(), {0, 600});
    band->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {1, 0.5f});
    auto* byWidth = band->gameObject()->AddComponent<AspectRatioFitter>();
    // The anchors stretch the width alone, and the height follows from it: 1080 / 1.8 = 600, and
    // on a 1200-wide screen about 667, whatever height was given at creation.
    byWidth->aspectMode = AspectMode::WidthControlsHeight;
    byWidth->aspectRatio = 1.8f;
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1080, 1920}, Case{1080, 2400}, Case{1200, 1920}, Case{1440, 3200}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        runtime.Step();
        ASSERT_EQ(recorder->calls().size(), 2u);
        // The sky was made first and is drawn first, so call 0 is the sky and call 1 the band.
        const Rect drawn = recorder->calls()[0].Bounds();
        // Covering is checked edge by edge: the picture may reach past the screen but must leave
        // no gap on any side.
        EXPECT_LE(drawn.x, 0.01f);
        EXPECT_LE(drawn.y, 0.01f);
        EXPECT_GE(drawn.x + drawn.width, c.width - 0.01f);
        EXPECT_GE(drawn.y + drawn.height, c.height - 0.01f);
        EXPECT_NEAR(drawn.width / drawn.height, envelope->aspectRatio, 1e-3f) << "the moon stays round";
        const Rect mountains = recorder->calls()[1].Bounds();
        EXPECT_NEAR(mountains.width, c.width, 0.01f);
        EXPECT_NEAR(mountains.width / mountains.height, 1.8f, 1e-3f);
    }
}

TEST_F(LayoutTest, ATemplateKeepsItsAnchoredPlaceWhenClonedUnderTheCanvas) {
    GameObject* prototype = GameObject::CreateTemplate("GameUI");
    auto* root = prototype->AddComponent<RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->sizeDelta = {0, 0};
    auto* counter = GameObject::Create("EnergyNum", prototype->transform())->AddComponent<RectTransform>();
    counter->sizeDelta = {200, 80};
    // Anchored to the top-left corner of the root, which gets its real size only once the clone
    // lies under the canvas. The place must therefore be worked out again from the anchors there:
    // 150 from the left and 60 below the top.
    counter->SetAnchors({0, 1}, {0, 1});
    counter->SetAnchoredPosition({150, -60});

    GameObject* hud = Object::Instantiate(prototype, canvas->transform());
    RectTransform* placed = hud->transform()->Find("EnergyNum")->gameObject()->GetComponent<RectTransform>();
    ExpectNear(Canvas::ScreenCenterOf(placed), {150, 1920 - 60});
    ExpectNear(placed->anchoredPosition(), {150, -60});
}

TEST_F(LayoutTest, PositionsSetByCodeStayWhereTheyWereSet) {
    GameObject* prototype = GameObject::CreateTemplate("toast");
    prototype->AddComponent<RectTransform>()->sizeDelta = {600, 100};
    GameObject* toast = Object::Instantiate(prototype, canvas->transform());
    toast->transform()->SetLocalPosition({0, -220, 0});
    // The step draws a frame; its layout must not put the toast back to where the template had it.
    // Local (0, -220) counts from the canvas centre, so the screen point is (540, 740).
    runtime.Step();
    ExpectNear(glm::vec2(toast->transform()->localPosition()), {0, -220});
    ExpectNear(Canvas::ScreenCenterOf(toast->transform()), {540, 960 - 220});

    // World moves (a tween flying an icon to a target) stick as well, in overlay world = screen pixels.
    toast->transform()->SetPosition({100, 200, 0});
    runtime.Step();
    ExpectNear(glm::vec2(toast->transform()->position()), {100, 200});
    ExpectNear(Canvas::ScreenCenterOf(toast->transform()), {100, 200});
}

TEST_F(LayoutTest, AnOverlayCanvasUnderAMovedParentStillCoversTheScreen) {
    GameObject* rootObject = GameObject::Create("MainController");
    rootObject->transform()->SetPosition({7, -3, 0});
    // An overlay canvas fits the screen itself, so neither this scale nor the offset may show: at
    // double size the message would be 440 below the centre instead of 220.
    rootObject->transform()->SetLocalScale({2, 2, 1});
    auto* toastCanvas = GameObject::Create("Toast", rootObject->transform())->AddComponent<Canvas>();
    RectTransform* message = MakeElement("message", toastCanvas->transform(), {400, 100}, {0, -220});
    ExpectNear(Canvas::ScreenCenterOf(message), {540, 960 - 220});
}

TEST_F(LayoutTest, ACameraCanvasShowsAnElementOverItsWorldPoint) {
    Screen::SetResolution(1080, 2400);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({3, 1, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(12.0f);
    Canvas* hud = MakeCanvas("BattleCanvas");
    hud->renderMode = CanvasMode::Camera;
    // Turns off the fixture's canvas, so the single draw call checked below is the mark's.
    canvas->gameObject()->SetActive(false);

    // A hit mark placed at a world point shows over it, at the canvas's scale (1 on this screen),
    // whatever the camera's size.
    camera->SetOrthographicSize(9.6f);
    Image* mark = MakeImage("hit", hud->transform(), {100, 100});
    const glm::vec3 world{5.5f, -2.0f, 0.0f};
    // The mark is a child of the canvas, so the canvas must first be fitted to the camera's new
    // size; otherwise the world point set next would be taken relative to its old place.
    Canvas::ForceUpdateCanvases();
    // Given in world units although the mark belongs to the UI; the camera's own projection of the
    // same point is what it has to match.
    mark->transform()->SetPosition(world);
    const glm::vec3 expected = camera->WorldToScreenPoint(world);
    ExpectNear(Canvas::ScreenCenterOf(mark), {expected.x, expected.y});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    EXPECT_NEAR(recorder->calls()[0].Bounds().width, 100.0f, 1e-2f);

    // An element anchored on the canvas stays on screen while the camera moves and zooms.
    RectTransform* centre = MakeElement("centre", hud->transform(), {10, 10});
    // Moves and zooms with no step in between: the canvas goes with its camera, so its centre
    // stays at the middle of the 1080 x 2400 screen.
    eye->transform()->SetPosition({40, 1, -10});
    camera->SetOrthographicSize(12.0f);
    ExpectNear(Canvas::ScreenCenterOf(centre), {540, 1200});
    ExpectNear(glm::vec2(hud->size()), {1080, 2400});
}

TEST_F(LayoutTest, AGridPlacesTheActiveChildrenInCentredRowsFromTheTop) {
    Screen::SetResolution(1080, 1920);
    RectTransform* list = MakeElement("list", canvas->transform(), {500, 400});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 120};
    grid->spacing = {20, 10};
    grid->columns = 3;
    std::vector<RectTransform*> cells;
    // The cells' own 10 x 10 is replaced by the grid's cell size, as the last check shows.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeElement("cell", list->transform(), {10, 10}));
    cells[1]->gameObject()->SetActive(false);  // takes no place
    // The grid is laid out before its cells are looked at.
    runtime.Step();
    // The list's top-left corner is at (290, 1160); three cells and two gaps are 340 wide, 80 to spare.
    const glm::vec2 topLeft{540 - 250, 960 + 200};
    // The 500-wide list has 160 to spare beside the 340 of a full row, 80 on each side. Cells
    // follow each other by 100 + 20 = 120, so the centres are at 50, 170 and 290 from there. The
    // inactive cell leaves no gap: the third child takes the second place.
    ExpectNear(Canvas::ScreenCenterOf(cells[0]), topLeft + glm::vec2{80 + 50, -60});
    ExpectNear(Canvas::ScreenCenterOf(cells[2]), topLeft + glm::vec2{80 + 170, -60});
    ExpectNear(Canvas::ScreenCenterOf(cells[3]), topLeft + glm::vec2{80 + 290, -60});
    // The second row lies 120 + 10 lower, so its centre is at -190. Its one cell starts at the
    // same left edge as the full row above; the row is not centred by itself.
    ExpectNear(Canvas::ScreenCenterOf(cells[4]), topLeft + glm::vec2{80 + 50, -190});
    ExpectNear(cells[4]->size(), {100, 120});
}

TEST_F(LayoutTest, AWorldCanvasStaysWithItsObjectAndIsDrawnAtItsScale) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    canvas->gameObject()->SetActive(false);

    // A health bar 1 unit wide over a walker: it goes where the walker goes, not with the camera.
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({2.0f, -1.0f, 0.0f});
    Canvas* bar = MakeCanvas("Bar");
    bar->renderMode = CanvasMode::World;
    // In this mode the size is the canvas's own and is not fitted to the screen: 100 units at the
    // local scale of 0.01 make the bar 1 world unit wide.
    bar->referenceResolution = {100.0f, 14.0f};
    bar->transform()->SetParent(walker->transform(), false);
    bar->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    bar->transform()->SetLocalScale(glm::vec3(0.01f));
    Image* back = MakeImage("Back", bar->transform(), {100, 14});
    // Moves the camera after the bar is placed, so a canvas that went along with it would miss the
    // expected point.
    eye->transform()->SetPosition({1.0f, 0.0f, -10.0f});
    // The walker at (2, -1) plus the bar's offset of 1.5 upwards.
    const glm::vec3 expected = camera->WorldToScreenPoint({2.0f, 0.5f, 0.0f});
    ExpectNear(Canvas::ScreenCenterOf(back), {expected.x, expected.y});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    // One world unit wide must be drawn exactly as many pixels wide as the camera shows per unit.
    EXPECT_NEAR(recorder->calls()[0].Bounds().width, camera->pixelsPerUnit(), 1e-2f);
    ExpectNear(glm::vec2(bar->size()), {100.0f, 14.0f});
}

}  // namespace
