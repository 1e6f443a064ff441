/*
 * Checks SkeletonGraphic, the skeleton drawn by a UI canvas: which clock it follows and how large
 * and where it appears. The fixture adds a Renderer with a recording backend to the runtime, then
 * builds a canvas holding one card with the graphic. Stepping the runtime both advances the
 * animation and fills the backend's list of calls.
 */
#include <gtest/gtest.h>

#include "TestSkeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RecordingBackend.h"

using namespace Engine;

namespace {

struct SkeletonGraphicTest : ::testing::Test {
    Runtime runtime;
    RecordingBackend* backend = nullptr;
    // Declared before data, whose lookup returns it while data is being initialised; the other way
    // round the lookup would read a member not yet constructed. All attachments share this sprite,
    // so draws are told apart by order, not by texture.
    std::shared_ptr<const Sprite> fist =
        Sprite::Create(Texture::FromPixels(10, 10, std::vector<std::uint32_t>(100, 0xFFFFFFFFu)));
    std::shared_ptr<const SkeletonData> data =
        SkeletonData::FromJson(kTestSkeletonJson, "tester.json", [this](const std::string&) { return fist; });
    SkeletonGraphic* graphic = nullptr;

    SkeletonGraphicTest() {
        auto recording = std::make_unique<RecordingBackend>();
        // The pointer is taken before the move hands the backend over to the Renderer. It doesn't
        // own the backend and is good only as long as the runtime keeps that module.
        backend = recording.get();
        runtime.AddModule<Renderer>(std::move(recording));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* card = GameObject::Create("Card", canvas->transform());
        card->AddComponent<RectTransform>();
        graphic = card->AddComponent<SkeletonGraphic>();
        graphic->skeletonData = data;
    }
};

TEST_F(SkeletonGraphicTest, OnUnscaledTimeItPlaysWhileTheGameIsPaused) {
    graphic->unscaledTime = true;
    auto* scene = GameObject::Create("Scene")->AddComponent<SkeletonAnimation>();
    scene->skeletonData = data;
    auto* scaledGraphic =
        GameObject::Create("Scaled", graphic->transform()->parent())->AddComponent<SkeletonGraphic>();
    scaledGraphic->skeletonData = data;
    const auto real = graphic->state().SetAnimation(0, "walk", true);
    const auto paused = scene->state().SetAnimation(0, "walk", true);
    const auto pausedUi = scaledGraphic->state().SetAnimation(0, "walk", true);
    graphic->timeScale = 1.2f;  // the component scale still applies on real time
    Time::SetTimeScale(0.0f);
    runtime.StepFrames(30);
    // 30 frames are 0.5 s of real time, x 1.2 = 0.6. The two others leave unscaledTime at its
    // default and stay at 0, be they in the scene or on the canvas.
    EXPECT_NEAR(real->trackTime(), 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(paused->trackTime(), 0.0f);
    EXPECT_FLOAT_EQ(pausedUi->trackTime(), 0.0f);
}

TEST_F(SkeletonGraphicTest, TheCanvasDrawsItsAttachmentsOneSkeletonUnitPerCanvasUnit) {
    // One step makes the canvas draw. No animation is set, so the setup pose is what appears.
    runtime.Step();
    const auto& calls = backend->calls();
    ASSERT_EQ(calls.size(), 2u);  // body, then fist
    const Rect hand = calls[1].Bounds();
    // The screen's height spans 1920 canvas units, so the 10-unit fist covers 10 x height / 1920
    // pixels.
    const float pixelsPerUnit = static_cast<float>(Screen::height()) / 1920.0f;
    EXPECT_NEAR(hand.width, 10.0f * pixelsPerUnit, 1e-3f);
    // The card sits at the canvas centre; the hand is 100 units right of it and 50 up (y down on screen).
    EXPECT_NEAR(hand.center().x, Screen::width() / 2.0f + 100.0f * pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(hand.center().y, Screen::height() / 2.0f - 50.0f * pixelsPerUnit, 1e-2f);
}

}  // namespace
