/*
 * Checks which control receives a click, by pressing and lifting a simulated pointer over a canvas
 * laid out by the fixture. A test either uses UiTestDriver, whose Click reports whether the given
 * control got the click, or queues pointer states with Input::SetPointer and then steps the
 * runtime, which handles them. Counters raised by the onClick listeners show where the click
 * really went. Positions given to the Make helpers count from the centre of the parent, while
 * pointer positions are screen pixels from the bottom-left corner.
 */
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

using ClickTest = UiFixture;

TEST_F(ClickTest, TheLaterSiblingIsOnTopAndTakesTheClick) {
    int below = 0, above = 0;
    // The first button spans x -150 to 150 and the second -50 to 250, so the centre of the first,
    // at 0, lies under the second.
    Button* first = MakeButton("first", canvas->transform(), {300, 120}, {0, 0}, &below);
    MakeButton("second", canvas->transform(), {300, 120}, {100, 0}, &above);
    EXPECT_FALSE(UiTestDriver::Click(first)) << "its centre lies under the second button";
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    // Sibling order alone decides here: moved to the end of the list, the first button is on top
    // without changing place.
    first->transform()->SetAsLastSibling();
    EXPECT_TRUE(UiTestDriver::Click(first));
    EXPECT_EQ(below, 1);
}

TEST_F(ClickTest, AFullScreenBlockerStopsClicksBelowIt) {
    int clicks = 0;
    Button* button = MakeButton("button", canvas->transform(), {200, 100}, {0, -400}, &clicks);
    Image* blocker = MakeImage("NoTouch", canvas->transform(), {0, 0});
    // Anchors in opposite corners stretch the image over the canvas although its own size is zero.
    blocker->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    blocker->color = Color::clear();  // invisible, yet it catches the pointer

    EXPECT_FALSE(UiTestDriver::Click(button));
    // Either step alone lets clicks through again: switching off raycastTarget on a visible
    // object, or deactivating an object that is still a raycast target.
    blocker->raycastTarget = false;
    EXPECT_TRUE(UiTestDriver::Click(button));
    blocker->raycastTarget = true;
    blocker->gameObject()->SetActive(false);
    EXPECT_TRUE(UiTestDriver::Click(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickTest, ControlsThatCannotTakeAClickGetNone) {
    // A case breaks one condition on a fresh button. The function gets the button and reaches the
    // panel, where the group cases put their CanvasGroup, through its parent.
    struct Case {
        const char* label;
        std::function<void(Button*)> spoil;
    };
    const Case cases[] = {
        {"inactive object", [](Button* b) { b->gameObject()->SetActive(false); }},
        {"inactive parent", [](Button* b) { b->transform()->parent()->gameObject()->SetActive(false); }},
        {"not interactable", [](Button* b) { b->interactable = false; }},
        {"button disabled", [](Button* b) { b->SetEnabled(false); }},
        {"image disabled", [](Button* b) { b->GetComponent<Image>()->SetEnabled(false); }},
        {"group not interactable",
         [](Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
         }},
        {"group lets rays through",
         [](Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RectTransform* panel = MakeElement("panel", canvas->transform(), {600, 600});
        int clicks = 0;
        Button* button = MakeButton("button", panel->transform(), {200, 100}, {0, 0}, &clicks);
        // Applied after the button is complete, so the change has to count for a control that
        // could be clicked until now.
        c.spoil(button);
        EXPECT_FALSE(UiTestDriver::Click(button));
        EXPECT_EQ(clicks, 0);
        // Destroy takes effect at the end of a frame, so the step is needed to clear the old panel
        // before the next case builds one in the same place.
        Object::Destroy(panel->gameObject());
        runtime.Step();
    }
}

TEST_F(ClickTest, ANonInteractableButtonSwallowsTheClickInsteadOfPassingItOn) {
    int outer = 0, inner = 0;
    Button* parent = MakeButton("card", canvas->transform(), {400, 400}, {0, 0}, &outer);
    Button* child = MakeButton("badge", parent->transform(), {100, 100}, {0, 0}, &inner);
    child->interactable = false;
    // Clicks at a point, not on a control, since the question is who takes it: the badge lies on
    // the card, and neither of the two may count it.
    UiTestDriver::ClickAt(Canvas::ScreenCenterOf(child));
    EXPECT_EQ(inner + outer, 0);
    child->interactable = true;
    EXPECT_TRUE(UiTestDriver::Click(child));
    // The badge handles the click itself, so it does not go on to the card as well.
    EXPECT_EQ(outer, 0);
}

TEST_F(ClickTest, ALabelOnAButtonPassesTheClickUpToIt) {
    int clicks = 0;
    Button* button = MakeButton("StartBtn", canvas->transform(), {300, 120}, {0, 0}, &clicks);
    // The label is as large as the button and lies over it, so the pointer meets the text first.
    // Text has no click handler of its own, and the click has to climb to the parent.
    Text* label = MakeElement("label", button->transform(), {300, 120})->gameObject()->AddComponent<Text>();
    label->text = "出发";
    EXPECT_TRUE(UiTestDriver::Click(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, PressAndReleaseMustLandOnTheSameControl) {
    int left = 0, right = 0;
    Button* a = MakeButton("a", canvas->transform(), {200, 100}, {-300, 0}, &left);
    Button* b = MakeButton("b", canvas->transform(), {200, 100}, {300, 0}, &right);
    const glm::vec2 pa = Canvas::ScreenCenterOf(a), pb = Canvas::ScreenCenterOf(b);
    // Each pointer state is handled by a step of its own here, so the pressed state can be read
    // between press and release.
    Input::SetPointer(pa.x, pa.y, true);
    runtime.Step();
    EXPECT_TRUE(a->isPressed());
    Input::SetPointer(pb.x, pb.y, false);
    runtime.Step();
    // Lifting over another control must also clear the pressed state of the one where the press
    // began.
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(left + right, 0);
    // A press in empty space, released on a button, is no click either.
    Input::SetPointer(10.0f, 10.0f, true);
    // Press and release are both queued before one step, so they must be handled in order; looking
    // at the last state alone would miss the press.
    Input::SetPointer(pb.x, pb.y, false);
    runtime.Step();
    EXPECT_EQ(right, 0);
}

TEST_F(ClickTest, PointsOffTheScreenAreNoTouchesAndALiftThereClicksNothing) {
    // A button half past the right edge: x from 980 to 1180 on a 1080-wide screen.
    int clicks = 0;
    Button* button = MakeButton("edge", canvas->transform(), {200, 100}, {540, 0}, &clicks);
    // Both points lie inside the button's rectangle, which reaches to x = 1180. Just the screen
    // edge at 1080 tells them apart, so a test against the rectangle alone would click at 1130.
    const glm::vec2 on{1030, 960}, off{1130, 960};
    struct Case {
        const char* label;
        glm::vec2 press, release;
        int clicks;
    };
    const Case cases[] = {{"on the screen", on, on, 1},
                          {"off the screen", off, off, 0},
                          {"pressed off, lifted on", off, on, 0},
                          {"pressed on, lifted off", on, off, 0},
                          {"past the bottom-left corner", {-1, -1}, {-1, -1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The counter is shared by the cases through the listener and starts again from zero for
        // each.
        clicks = 0;
        Input::SetPointer(c.press.x, c.press.y, true);
        runtime.Step();
        Input::SetPointer(c.release.x, c.release.y, false);
        runtime.Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->isPressed());
        EXPECT_FALSE(Input::pointerDown());
        // Nothing is left held: the next tap on the screen clicks.
        Input::SetPointer(on.x, on.y, true);
        Input::SetPointer(on.x, on.y, false);
        runtime.Step();
        // The extra tap adds one to the case's own result: 1 + 1 = 2 for the first case, 0 + 1 for
        // the others.
        EXPECT_EQ(clicks, c.clicks + 1);
    }
}

TEST_F(ClickTest, CanvasesStackBySortingOrder) {
    int clicks = 0;
    Button* button = MakeButton("button", canvas->transform(), {200, 100}, {0, 0}, &clicks);
    // Made after the button's canvas, but with a lower order: the sorting order counts, not the
    // order of creation. The cover fills the whole screen, so nothing but the order can let the
    // click through.
    Canvas* under = MakeCanvas("under", -1);
    MakeImage("cover", under->transform(), {1080, 1920});
    EXPECT_TRUE(UiTestDriver::Click(button)) << "a canvas of lower order lies below";
    Canvas* over = MakeCanvas("over", 1);
    MakeImage("cover", over->transform(), {1080, 1920});
    EXPECT_FALSE(UiTestDriver::Click(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ClonesOfATemplateButtonStartWithoutListeners) {
    int templateClicks = 0;
    GameObject* prototype = GameObject::CreateTemplate("Window");
    auto* layout = prototype->AddComponent<RectTransform>();
    layout->sizeDelta = {300, 100};
    // Added before the Image, so the graphic to tint cannot be found at this point; the clone must
    // still end up with its own image as the target.
    auto* source = prototype->AddComponent<Button>();
    prototype->AddComponent<Image>();
    source->onClick.AddListener([&] { ++templateClicks; });

    // Passing the Button returns the matching Button of the copy. The listener added to the
    // template must not come along, or a click on the clone would raise templateClicks.
    Button* clone = Object::Instantiate(source, canvas->transform());
    int cloneClicks = 0;
    clone->onClick.AddListener([&] { ++cloneClicks; });
    EXPECT_EQ(clone->targetGraphic.get(), clone->GetComponent<Image>()) << "the clone tints its own image";
    EXPECT_TRUE(UiTestDriver::Click(clone));
    EXPECT_EQ(cloneClicks, 1);
    EXPECT_EQ(templateClicks, 0);
}

TEST_F(ClickTest, AButtonDestroyedByItsOwnClickStillCountsAsClicked) {
    Button* close = MakeButton("CloseBtn", canvas->transform(), {100, 100}, {0, 0}, nullptr);
    close->onClick.RemoveAllListeners();
    // The pointer is captured by value, since the listener runs later, during the click.
    close->onClick.AddListener([close] { Object::Destroy(close->gameObject()); });
    // Becomes null when the button is destroyed, while the raw pointer would dangle; after the
    // click only this may be looked at.
    const Ref<Button> ref = close;
    EXPECT_TRUE(UiTestDriver::Click(close));
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ClickTest, AFailingClickListenerIsLoggedAndTheOtherListenersAndTheFrameGoOn) {
    LogCapture log;
    int clicks = 0, laterListenerCalls = 0;
    Button* broken = MakeButton("broken", canvas->transform(), {200, 100}, {-300, 0}, nullptr);
    Button* working = MakeButton("working", canvas->transform(), {200, 100}, {300, 0}, &clicks);
    broken->onClick.RemoveAllListeners();
    // Using an empty Ref throws, which stands for a listener that fails in the middle of a click.
    broken->onClick.AddListener([] { (void)Ref<GameObject>()->name; });
    broken->onClick.AddListener([&] { ++laterListenerCalls; });
    const int framesBefore = Renderer::Get()->framesDrawn();
    const glm::vec2 pa = Canvas::ScreenCenterOf(broken), pb = Canvas::ScreenCenterOf(working);
    // Two complete clicks wait for one step, so the failure in the first must stop neither the
    // second nor the drawing of that frame.
    Input::SetPointer(pa.x, pa.y, true);
    Input::SetPointer(pa.x, pa.y, false);
    Input::SetPointer(pb.x, pb.y, true);
    Input::SetPointer(pb.x, pb.y, false);
    EXPECT_NO_THROW(runtime.Step());
    EXPECT_EQ(laterListenerCalls, 1) << "the listener after the failing one still hears the click";
    EXPECT_EQ(clicks, 1) << "the later click of the same frame still arrives";
    EXPECT_EQ(Renderer::Get()->framesDrawn(), framesBefore + 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with start position 0 can match only at the front, so this checks that the line begins
    // with the text and names the button.
    EXPECT_EQ(log.Errors()[0].rfind("onClick handler of broken failed: ", 0), 0u) << log.Errors()[0];
}

TEST_F(ClickTest, TheTargetImageShowsPressedAndDisabledTints) {
    int clicks = 0;
    Button* button = MakeButton("button", canvas->transform(), {200, 100}, {0, 0}, &clicks);
    Image* image = button->GetComponent<Image>();
    // Steps a frame first, so a pointer or button state set just before shows in the colour, then
    // takes the first vertex drawn. Clear stands for a frame in which nothing was drawn.
    auto drawnColour = [&] {
        runtime.Step();
        for (const auto& call : recorder->calls())
            if (!call.vertices.empty()) return call.vertices[0].color;
        return Color::clear();
    };
    EXPECT_EQ(drawnColour(), image->color);
    const glm::vec2 centre = Canvas::ScreenCenterOf(button);
    Input::SetPointer(centre.x, centre.y, true);
    EXPECT_EQ(drawnColour(), button->pressedColor);
    Input::SetPointer(centre.x, centre.y, false);
    EXPECT_EQ(drawnColour(), button->normalColor);
    button->interactable = false;
    EXPECT_EQ(drawnColour(), button->disabledColor);
    // The press and the lift above were a real click although they came in different frames;
    // disabling the button afterwards adds none.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ClickingANullControlIsAnErrorLine) {
    LogCapture log;
    EXPECT_FALSE(UiTestDriver::Click(nullptr));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
