#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

using LayoutTest = UiFixture;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(LayoutTest, CornerAnchorsFollowTheScreenShape) {
    struct Case {
        int width, height;
        glm::vec2 expectedCentre;  // screen pixels, origin bottom-left
    };
    // A 100 x 100 badge, pivot at its top-right, 20 left of and 30 below the top-right corner.
    // At 1080 x 2400 the canvas is 864 x 1920 units scaled by 1.25.
    const Case cases[] = {{1080, 1920, {1080 - 20 - 50, 1920 - 30 - 50}},
                          {1080, 2400, {1080 - 70 * 1.25f, 2400 - 80 * 1.25f}},
                          {720, 1280, {720 - 70 * (1280 / 1920.0f), 1280 - 80 * (1280 / 1920.0f)}}};
    RectTransform* badge = MakeElement("badge", canvas->transform(), {100, 100});
    badge->pivot = {1, 1};
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetAnchoredPosition({-20, -30});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        ExpectNear(Canvas::ScreenCenterOf(badge), c.expectedCentre);
        ExpectNear(badge->anchoredPosition(), {-20, -30});
    }
}

TEST_F(LayoutTest, AnOverlayCanvasMatchesTheReferenceWidthHeightOrBoth) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {{1080, 2400, 0.0f, 1.0f},
                          {1080, 2400, 1.0f, 1.25f},
                          {720, 1280, 0.0f, 720 / 1080.0f},
                          {1440, 3200, 0.0f, 1440 / 1080.0f},
                          {1080, 2400, 0.5f, std::sqrt(1.25f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.width), 1e-2f)
            << "the canvas spans the screen";
    }
}

TEST_F(LayoutTest, StretchedAnchorsCoverTheParent) {
    Screen::SetResolution(1080, 2400);
    Image* backdrop = MakeImage("backdrop", canvas->transform(), {0, 0});
    backdrop->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    const Rect drawn = recorder->calls()[0].Bounds();
    EXPECT_NEAR(drawn.x, 0.0f, 1e-2f);
    EXPECT_NEAR(drawn.y, 0.0f, 1e-2f);
    EXPECT_NEAR(drawn.width, 1080.0f, 1e-2f);
    EXPECT_NEAR(drawn.height, 2400.0f, 1e-2f);
}

TEST_F(LayoutTest, ATemplateKeepsItsAnchoredPlaceWhenClonedUnderTheCanvas) {
    GameObject* prototype = GameObject::CreateTemplate("GameUI");
    auto* root = prototype->AddComponent<RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->sizeDelta = {0, 0};
    auto* counter = GameObject::Create("EnergyNum", prototype->transform())->AddComponent<RectTransform>();
    counter->sizeDelta = {200, 80};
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
    canvas->gameObject()->SetActive(false);

    // A hit mark placed at a world point shows over it, one world unit wide.
    Image* mark = MakeImage("hit", hud->transform(), {100, 100});
    const glm::vec3 world{5.5f, -2.0f, 0.0f};
    Canvas::ForceUpdateCanvases();
    mark->transform()->SetPosition(world);
    const glm::vec3 expected = camera->WorldToScreenPoint(world);
    ExpectNear(Canvas::ScreenCenterOf(mark), {expected.x, expected.y});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    EXPECT_NEAR(recorder->calls()[0].Bounds().width, camera->pixelsPerUnit(), 1e-2f);

    // An element anchored on the canvas stays on screen while the camera moves.
    RectTransform* centre = MakeElement("centre", hud->transform(), {10, 10});
    eye->transform()->SetPosition({40, 1, -10});
    ExpectNear(Canvas::ScreenCenterOf(centre), {540, 1200});
    ExpectNear(glm::vec2(hud->size()), camera->viewSize() * 100.0f);
}

TEST_F(LayoutTest, AGridPlacesTheActiveChildrenInCentredRowsFromTheTop) {
    Screen::SetResolution(1080, 1920);
    RectTransform* list = MakeElement("list", canvas->transform(), {500, 400});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 120};
    grid->spacing = {20, 10};
    grid->columns = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeElement("cell", list->transform(), {10, 10}));
    cells[1]->gameObject()->SetActive(false);  // takes no place
    runtime.Step();
    // The list's top-left corner is at (290, 1160); three cells and two gaps are 340 wide, 80 to spare.
    const glm::vec2 topLeft{540 - 250, 960 + 200};
    ExpectNear(Canvas::ScreenCenterOf(cells[0]), topLeft + glm::vec2{80 + 50, -60});
    ExpectNear(Canvas::ScreenCenterOf(cells[2]), topLeft + glm::vec2{80 + 170, -60});
    ExpectNear(Canvas::ScreenCenterOf(cells[3]), topLeft + glm::vec2{80 + 290, -60});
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
    bar->referenceResolution = {100.0f, 14.0f};
    bar->transform()->SetParent(walker->transform(), false);
    bar->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    bar->transform()->SetLocalScale(glm::vec3(0.01f));
    Image* back = MakeImage("Back", bar->transform(), {100, 14});
    eye->transform()->SetPosition({1.0f, 0.0f, -10.0f});
    const glm::vec3 expected = camera->WorldToScreenPoint({2.0f, 0.5f, 0.0f});
    ExpectNear(Canvas::ScreenCenterOf(back), {expected.x, expected.y});
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    EXPECT_NEAR(recorder->calls()[0].Bounds().width, camera->pixelsPerUnit(), 1e-2f);
    ExpectNear(glm::vec2(bar->size()), {100.0f, 14.0f});
}

}  // namespace
