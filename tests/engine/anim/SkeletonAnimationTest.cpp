/*
 * Runs SkeletonAnimation inside a Runtime and checks what comes out of it: track times, events,
 * bone positions, recorded draw calls, copies and resumed coroutines. The fixture builds one
 * figure from the shared test skeleton. Most tests set animations on track 0, step the runtime in
 * frames of 1/60 s and then read the result. Posing and the resuming of waiting routines happen
 * during a step, not inside SetAnimation, so the order of setting, stepping and reading matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/WaitForTrackEnd.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingBackend.h"

using namespace Engine;

namespace {

// Does nothing itself; it gives the coroutines below an owner other than the figure whose tracks
// they wait for.
struct Host : Behaviour {};

struct SkeletonAnimationTest : ::testing::Test {
    std::vector<std::string> steps;  // before the runtime: routines end at its shutdown
    Runtime runtime;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::shared_ptr<const SkeletonData> data;
    SkeletonAnimation* figure = nullptr;

    SkeletonAnimationTest() {
        // These are the four sprite names the test skeleton uses. The lookup below calls at(),
        // which throws for any other name, so a sprite added to the JSON needs an entry here
        // before FromJson runs. Each name has a texture of its own, which lets the drawing test
        // tell calls apart by texture pointer.
        for (const char* name : {"body", "body2", "fist", "palm"})
            sprites[name] =
                Sprite::Create(Texture::FromPixels(10, 10, std::vector<std::uint32_t>(100, 0xFFFFFFFFu)));
        data = SkeletonData::FromJson(kTestSkeletonJson, "tester.json",
                                      [this](const std::string& name) { return sprites.at(name); });
        GameObject* object = GameObject::Create("Figure");
        figure = object->AddComponent<SkeletonAnimation>();
        figure->skeletonData = data;
    }
};

TEST_F(SkeletonAnimationTest, ComponentStateAndGlobalTimeScalesMultiply) {
    struct Case {
        float global, component, state, expected;
    };
    // Thirty frames are 0.5 s, so expected is 0.5 times the three scales: 0.5 x 1 x 2 x 1.5 = 1.5.
    // That is three rounds of the 0.5 s walk, so the track time of a looping entry must run on
    // past the duration instead of wrapping.
    for (const Case& c : {Case{1, 1, 1, 0.5f}, Case{1, 0.5f, 2, 0.5f}, Case{2, 0.5f, 1, 0.5f},
                          Case{1, 2, 1.5f, 1.5f}, Case{0, 1, 1, 0.0f}}) {
        Time::SetTimeScale(c.global);
        figure->timeScale = c.component;
        figure->state().SetTimeScale(c.state);
        // A fresh entry starts at time 0, so no case inherits the time played by the one before.
        const auto entry = figure->state().SetAnimation(0, "walk", true);
        runtime.StepFrames(30);
        EXPECT_NEAR(entry->trackTime(), c.expected, 1e-4f)
            << c.global << " x " << c.component << " x " << c.state;
    }
}

TEST_F(SkeletonAnimationTest, EventsArriveDuringTheFrameThatPassesTheirTime) {
    std::vector<int> frames;
    figure->state().onEvent.Subscribe(figure, [&](TrackEntry&, const AnimationEvent& event) {
        // "attack" also fires "Hit" at 0.51 s; without the filter its frame would land between the
        // two expected ones.
        if (event.name == "Attack") frames.push_back(Time::frameCount());
    });
    figure->state().SetAnimation(0, "attack", false);
    runtime.StepFrames(60);
    // 0.26 x 60 = 15.6, so the sixteenth step is the first to pass the key; 0.76 x 60 = 45.6 gives
    // the forty-sixth.
    EXPECT_EQ(frames, (std::vector<int>{16, 46}));  // 0.26 s and 0.76 s at 1/60 s a frame
}

TEST_F(SkeletonAnimationTest, BoneWorldPositionGoesThroughTheObjectsTransform) {
    figure->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    figure->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});  // mirrored, as the player's followers are
    // The hand is at (100, 50) in the skeleton, which is (1, 0.5) in world units. The mirror makes
    // that (-1, 0.5) and the position moves it to (0, 2.5). No frame has run yet, so this also
    // needs the setup pose to be readable at once.
    const glm::vec3 hand = figure->GetBoneWorldPosition("hand");
    EXPECT_NEAR(hand.x, 0.0f, 1e-5f);  // 100 units to the right, mirrored: 1 world unit to the left
    EXPECT_NEAR(hand.y, 2.5f, 1e-5f);
    LogCapture log;
    const glm::vec3 missing = figure->GetBoneWorldPosition("tail");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "SkeletonAnimation on 'Figure': no bone named 'tail' in skeleton 'tester'"});
    // An unknown bone gives the object's own x position, not zero, besides the logged error.
    EXPECT_NEAR(missing.x, 1.0f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, ReadingTheSkeletonLateShowsTheFramesPoseAndColoursCarryOver) {
    // Bones are read as the frame's update posed them, whatever the tracks did since.
    const auto attack = figure->state().SetAnimation(0, "attack", false);
    runtime.StepFrames(24);  // 0.4 s: the arm turned 36 degrees more, the hand's step not reached
    // At 0.9 s the arm would stand at 90 + 81 = 171 degrees and the hand's second key would apply.
    // Reading the skeleton must not pose it again from this time or from "die".
    attack->SetTrackTime(0.9f);
    figure->state().SetAnimation(0, "die", false);
    const Bone& hand = *figure->skeleton()->FindBone("hand");
    // The arm's setup rotation of 90 plus 0.4 x 90 = 36 gives 126 degrees. The hand lies 50 units
    // along it from the arm's origin at (100, 0).
    EXPECT_NEAR(hand.worldX(), 100.0f + 50.0f * std::cos(glm::radians(126.0f)), 1e-2f);
    EXPECT_NEAR(hand.worldY(), 50.0f * std::sin(glm::radians(126.0f)), 1e-2f);

    // A colour one animation set stays while the next one, without a colour timeline, plays.
    figure->state().SetAnimation(0, "walk", true);
    runtime.StepFrames(15);  // a quarter second: halfway to black
    figure->state().SetAnimation(0, "die", false);
    runtime.StepFrames(5);
    EXPECT_NEAR(figure->skeleton()->FindSlot("body")->color.r, 0.5f, 1e-2f);
    // Bones return to the setup pose when no timeline moves them, unlike the slot colour above, so
    // both halves of the rule are checked on the same frame.
    EXPECT_NEAR(figure->skeleton()->FindBone("hand")->worldY(), 50.0f, 1e-3f);  // "die" times no bone
}

TEST_F(SkeletonAnimationTest, DrawsEachSlotsAttachmentInDrawOrderAndASkinSwapChangesThePicture) {
    RecordingBackend backend;
    RenderContext context(backend, glm::mat3(100, 0, 0, 0, 100, 0, 0, 0, 1));  // a pixel per skeleton unit
    figure->Draw(context);
    const auto& calls = backend.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].texture, sprites["body"]->texture().get());
    EXPECT_EQ(calls[1].texture, sprites["fist"]->texture().get());
    const Rect body = calls[0].Bounds();  // stretched to its 40 x 20 attachment size
    EXPECT_NEAR(body.width, 40.0f, 1e-3f);
    // The sprite itself is 10 x 10 pixels; the fist, whose attachment gives no size, keeps that.
    EXPECT_NEAR(body.height, 20.0f, 1e-3f);
    const Rect fist = calls[1].Bounds();  // 10 pixels wide, on the hand bone at (100, 50)
    EXPECT_NEAR(fist.width, 10.0f, 1e-3f);
    EXPECT_NEAR(fist.center().x, 100.0f, 1e-3f);
    EXPECT_NEAR(fist.center().y, 50.0f, 1e-3f);
    EXPECT_EQ(calls[1].vertices[0].color, (Color{1.0f, 0.5f, 0.5f, 1.0f}));  // the slot's colour

    figure->skeleton()->SetSkin("2");
    figure->color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    // Starts the recorded calls afresh, so index 0 is the body of the second draw.
    backend.BeginFrame(Color::black());
    figure->Draw(context);
    EXPECT_EQ(backend.calls()[0].texture, sprites["body2"]->texture().get());
    // Skin "2" has nothing for the hand, so call 1 is still the default skin's fist: slot alpha 1
    // x tint alpha 0.5 = 0.5.
    EXPECT_FLOAT_EQ(backend.calls()[1].vertices[0].color.a, 0.5f);  // the component's tint multiplies
}

TEST_F(SkeletonAnimationTest, CopiesKeepSettingsButMakeTheirOwnSkeletonAndState) {
    figure->timeScale = 0.5f;
    figure->initialAnimation = "walk";
    int heard = 0;
    // Added before the copy is made: a listener carried over would hear the copy's initial
    // animation start and raise the count to 1.
    figure->state().onStart.AddListener([&](TrackEntry&) { ++heard; });
    figure->skeleton()->SetSkin("2");
    auto* copy = Object::Instantiate(figure);
    ASSERT_NE(copy, figure);
    EXPECT_EQ(copy->skeletonData, data);
    EXPECT_FLOAT_EQ(copy->timeScale, 0.5f);
    EXPECT_NE(copy->skeleton(), figure->skeleton());
    // The skin chosen on the original is run-time state of its skeleton, not a setting, so the
    // copy starts with none chosen.
    EXPECT_EQ(copy->skeleton()->skin(), nullptr);
    ASSERT_NE(copy->state().GetCurrent(0), nullptr);  // its Awake played the initial animation
    EXPECT_EQ(copy->state().GetCurrent(0)->animation().name(), "walk");
    EXPECT_EQ(heard, 0);  // the original's listeners stay with the original
}

TEST_F(SkeletonAnimationTest, WaitForTrackEndFinishesAtCompleteOrWhenAnotherAnimationTakesOver) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    // The routine takes what it needs as parameters, since those are copied into the coroutine
    // frame, while captures would stay in the lambda object. Only the reference to steps points
    // outside the frame.
    auto wait = [](SkeletonAnimation* skeleton, std::vector<std::string>& out) -> Routine {
        co_yield WaitForTrackEnd(skeleton->state().SetAnimation(0, "attack", false));
        out.push_back("done");
    };
    host->StartCoroutine(wait(figure, steps));
    // "attack" lasts 1 s: 0.95 s falls short of its end and 1.05 s is past it.
    runtime.StepSeconds(0.95);
    EXPECT_TRUE(steps.empty());
    runtime.StepSeconds(0.1);
    EXPECT_EQ(steps, std::vector<std::string>{"done"});

    steps.clear();
    figure->state().SetAnimation(0, "walk", true);
    host->StartCoroutine(wait(figure, steps));  // replaces the looping walk
    // No step has run since StartCoroutine, so the routine must have run up to its first co_yield
    // inside that call.
    EXPECT_EQ(figure->state().GetCurrent(0)->animation().name(), "attack");
    runtime.Step();
    figure->state().SetAnimation(0, "die", false);
    // Replacing the entry ends the wait, but the routine goes on only in the next step.
    EXPECT_TRUE(steps.empty());
    runtime.Step();
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
}

TEST_F(SkeletonAnimationTest, WaitForTrackEndOnARefusedOrFinishedEntryDoesNotHold) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    LogCapture log;
    const auto old = figure->state().SetAnimation(0, "die", false);
    figure->state().SetAnimation(0, "walk", true);
    // The list is built once, before the loop, so "fly" is asked for a single time. That gives the
    // one error counted at the end; the waits themselves must add none.
    for (std::shared_ptr<TrackEntry> entry : {figure->state().SetAnimation(0, "fly", false), old}) {
        steps.clear();
        host->StartCoroutine([](std::shared_ptr<TrackEntry> e, std::vector<std::string>& out) -> Routine {
            co_yield WaitForTrackEnd(e);
            out.push_back("done");
        }(entry, steps));
        runtime.Step();
        EXPECT_EQ(steps, std::vector<std::string>{"done"});
    }
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SkeletonAnimationTest, WaitForTrackEndOnAQueuedEntryThatIsDroppedDoesNotHold) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    figure->state().SetAnimation(0, "walk", true);
    // The looping walk comes first, so this entry is still waiting its turn when "die" clears it.
    // It never starts or completes, and a wait that listened only for those would hold forever.
    const auto queued = figure->state().AddAnimation(0, "attack", false);
    host->StartCoroutine([](std::shared_ptr<TrackEntry> e, std::vector<std::string>& out) -> Routine {
        co_yield WaitForTrackEnd(e);
        out.push_back("done");
    }(queued, steps));
    figure->state().SetAnimation(0, "die", false);  // drops the queued attack: only its dispose comes
    runtime.StepFrames(2);
    // The shared pointer held here keeps the entry readable after the state has let go of it.
    EXPECT_TRUE(queued->isDisposed());
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
}

}  // namespace
