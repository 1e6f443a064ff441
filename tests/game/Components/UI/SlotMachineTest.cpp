/*
 * Tests the slot machine pop-up from the tap on the lever to the payout and closing. A tap plays
 * the lever animation, whose "start" event begins the draw; the reels then spin on real time while
 * the game is paused, the coins are paid and the pop-up closes with a toast. Seeding the global
 * random generator fixes the draw, so prizes can be compared with a table. Further tests check the
 * skeleton files and compare drawn frames pixel by pixel.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "content/Art/SpriteLibrary.h"
#include "content/Templates/PopupTemplates.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ReferenceCollector/ReferenceCollector.h"
#include "tests/fixtures/PopupWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;

namespace {

/// The first seed whose next two draws in [1, 4) are `first` and `second`.
std::uint32_t SeedDrawing(int first, int second) {
    // Tries seeds from 1 upwards without a limit, so both numbers must lie in 1 to 3 or it never
    // returns. The generator has already made both draws by then, so the caller must seed it again
    // with the result.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::InitState(seed);
        const int a = Random::Range(1, 4);
        if (a == first && Random::Range(1, 4) == second) return seed;
    }
}

struct SlotMachineTest : ::testing::Test {
    PopupWorld world;
    // Turns false once the pop-up is destroyed, which the tests use to see that it has closed.
    Ref<GameObject> popup;
    SkeletonGraphic* machine = nullptr;
    Button* lever = nullptr;
    Text* tip = nullptr;
    std::vector<SkeletonGraphic*> reels;

    // Refreshes the pointers for each new pop-up, as those from an earlier one no longer point at
    // living objects. The lever is the button on the machine's own object.
    void OpenMachine() {
        popup = world.Open(Content::PopupTemplates::BuildSlotMachines());
        auto* rc = popup->GetComponent<Orvane::Tool::ReferenceCollector>();
        machine = rc->GetComponent<SkeletonGraphic>("Machines");
        lever = machine->GetComponent<Button>();
        tip = rc->GetComponent<Text>("TipText");
        reels = rc->GetGameObject("PrizeLayout")->GetComponentsInChildren<SkeletonGraphic>();
    }
    /// Taps the machine and runs until the lever animation has started the draw.
    void PullLever() {
        ASSERT_TRUE(UiTestDriver::Click(lever));
        // Watches the tip text to find the frame where the draw begins, so the times in the tests
        // count from there and not from the tap. The limit of 120 frames turns a missing event
        // into a failure.
        for (int frame = 0; frame < 120 && tip->text != "抽奖中..."; ++frame) world.game.runtime.Step();
        ASSERT_EQ(tip->text, "抽奖中...");
    }
    /// The animation on each reel, by the reel's own time scale (slowest first).
    std::vector<std::string> ReelsBySpeed() const {
        // Sorts a copy, so the layout order in reels stays as it was.
        std::vector<SkeletonGraphic*> sorted = reels;
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->timeScale < b->timeScale; });
        std::vector<std::string> names;
        for (SkeletonGraphic* reel : sorted) names.push_back(reel->state().GetCurrent(0)->animation().name());
        return names;
    }
};

// The first number gives the pair and the second the remaining reel. Draw 3, 1 shows Prize3,
// Prize3, Prize1 and pays 40, while three alike pay more: even 1, 1 gives 60.
TEST_F(SlotMachineTest, PaysThePrizeTableForEveryDraw) {
    struct Row {
        int first, second, tickets;
    };
    const Row rows[] = {{3, 3, 120}, {2, 2, 84}, {1, 1, 60}, {3, 1, 40}, {2, 3, 28}, {1, 2, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "draw " << row.first << ", " << row.second);
        // The coins add up over the rows in one world, so each payout is measured as a difference.
        const int coins = world.manager->Coins;
        // Seeds again, because the search has used up the two draws. The machine's draw must be
        // the next to use the generator, or the row no longer fits.
        Random::InitState(SeedDrawing(row.first, row.second));
        OpenMachine();
        PullLever();
        const std::string pair = "Prize" + std::to_string(row.first);
        // The pair's symbol plays on the two slower reels, the drawn second symbol on the fastest.
        EXPECT_EQ(ReelsBySpeed(),
                  (std::vector<std::string>{pair, pair, "Prize" + std::to_string(row.second)}));
        std::vector<float> speeds;
        for (SkeletonGraphic* reel : reels) speeds.push_back(reel->timeScale);
        std::sort(speeds.begin(), speeds.end());
        EXPECT_FLOAT_EQ(speeds[0], 1.0f);
        EXPECT_FLOAT_EQ(speeds[1], 1.1f);
        EXPECT_FLOAT_EQ(speeds[2], 1.2f);

        // The payout comes about 4.43 s after the draw begins, so 4.5 s is just past it. Another
        // 2.1 s covers the time the result stays on screen.
        world.game.Run(4.5);
        EXPECT_EQ(world.manager->Coins - coins, row.tickets);
        EXPECT_EQ(tip->text, "恭喜中奖" + std::to_string(row.tickets) + "通票");
        world.game.Run(2.1);
        EXPECT_FALSE(popup);
        EXPECT_EQ(GameWorld::VisibleToasts(),
                  std::vector<std::string>{"获得" + std::to_string(row.tickets) + "通票"});
    }
}

// The pop-up pauses the game, so its own timing must not depend on scaled time. When it closes the
// speed goes to 1 and not back to the 3 set before it opened.
TEST_F(SlotMachineTest, RunsOnRealTimeWhilePausedAndResumesAtSpeedOne) {
    Time::SetTimeScale(3.0f);  // the HUD's fastest speed before the pickup
    OpenMachine();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Compared again near the end, to show that no scaled time passed during the draw and the
    // payout.
    const float gameTime = Time::time();
    world.game.Run(3.0);
    EXPECT_EQ(tip->text, "点击拉杆，试试手气") << "nothing happens before the tap";

    const int coins = world.manager->Coins;
    PullLever();
    world.game.Run(4.40);
    EXPECT_EQ(world.manager->Coins, coins) << "4.433 s of real time have not passed yet";
    // Total 4.46 s, just beyond the 4.433 s mark, so the two checks enclose the moment of payment
    // within 0.06 s.
    world.game.Run(0.06);
    EXPECT_GT(world.manager->Coins, coins);
    // At 6.36 s the result is still showing; the further 0.12 s below takes it to 6.48 s, by which
    // time the pop-up must have closed.
    world.game.Run(1.9);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(GameWorld::VisibleToasts().empty());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::time(), gameTime) << "the game stood still the whole time";

    world.game.Run(0.12);
    EXPECT_FALSE(popup);
    EXPECT_EQ(GameWorld::VisibleToasts(),
              std::vector<std::string>{"获得" + std::to_string(world.manager->Coins - coins) + "通票"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SlotMachineTest, TheMachineTakesOneTapAndPaysOnce) {
    OpenMachine();
    ASSERT_TRUE(UiTestDriver::Click(lever));
    // Holds the running animation entry, so a restarted lever would show as a different entry even
    // under the same name.
    const auto pull = machine->state().GetCurrent(0);
    ASSERT_EQ(pull->animation().name(), "play");
    world.game.Run(0.1);
    EXPECT_FALSE(UiTestDriver::Click(lever));
    EXPECT_FALSE(UiTestDriver::Click(lever));
    EXPECT_EQ(machine->state().GetCurrent(0), pull) << "the lever is not pulled again";

    // Read before the payout is due, so a second payment would make the difference disagree with
    // the amount in the tip.
    const int coins = world.manager->Coins;
    world.game.Run(4.9);
    EXPECT_EQ(tip->text, "恭喜中奖" + std::to_string(world.manager->Coins - coins) + "通票");
}

TEST_F(SlotMachineTest, OnlyTheStartEventStartsTheDraw) {
    OpenMachine();
    auto idle = machine->state().GetCurrent(0);
    // The event name must match exactly: another word, a capital letter or a trailing space must
    // not begin a draw.
    for (const char* name : {"stop", "Start", "start "})
        machine->state().onEvent.Invoke(*idle, AnimationEvent{.name = name});
    // Longer than a whole draw with its closing, so a wrongly started one would have changed the
    // text or closed the pop-up by now.
    world.game.Run(7.0);
    EXPECT_EQ(tip->text, "点击拉杆，试试手气");
    EXPECT_TRUE(popup);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Raising the event by hand starts the draw at once, without a tap or the lever animation.
    machine->state().onEvent.Invoke(*idle, AnimationEvent{.name = "start"});
    EXPECT_EQ(tip->text, "抽奖中...");
}

// Loads the shipped skeleton files directly, since a missing animation or event there would leave
// the machine without its draw. The prize names are the ones the reels are asked to play.
TEST(SlotMachineContent, SkeletonsCarryTheAnimationsAndTheSingleStartEvent) {
    LogCapture log;
    const std::string folder = std::string(LUMEKO_CONTENT_DIR) + "/skeletons/";
    auto machine = SkeletonData::LoadFile(folder + "SlotMachine.json", &Content::Art::SpriteLibrary::Get);
    auto reel = SkeletonData::LoadFile(folder + "SlotReel.json", &Content::Art::SpriteLibrary::Get);
    ASSERT_TRUE(machine && reel);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    const Animation* play = machine->FindAnimation("play");
    ASSERT_TRUE(play);
    // Events are counted over all timelines of the animation, so a second one on another timeline
    // would also be found.
    int starts = 0;
    for (const Timeline& timeline : play->timelines())
        for (const AnimationEvent& event : timeline.events) starts += event.name == "start" ? 1 : 0;
    EXPECT_EQ(starts, 1);
    for (const char* name : {"Prize1", "Prize2", "Prize3"}) EXPECT_TRUE(reel->FindAnimation(name)) << name;
}

/// The pixels of the last drawn frame, and the row length in bytes.
struct Frame {
    std::vector<std::uint8_t> bytes;
    int pitch = 0;
    int height = 0;

    // Copies the surface, because the backend's pixels change with the next drawn frame. A row
    // takes pitch bytes, so the whole image is pitch times height.
    explicit Frame(const SdlBackend& backend) {
        const SDL_Surface* surface = backend.surface();
        const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
        bytes.assign(first, first + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
        pitch = surface->pitch;
        height = surface->h;
    }
};

/// How many pixels differ between two frames in a square of `half` pixels around each screen point.
int PixelsChanged(const Frame& a, const Frame& b, const std::vector<glm::vec2>& around, int half) {
    // Screen points count upwards from the bottom while rows count down from the top, so y is
    // flipped: at height 1920, y 960 becomes row 959. Squares are cut off at the image edges, and
    // overlapping ones count their shared pixels twice. Both frames must have the same size.
    int changed = 0;
    for (glm::vec2 point : around)
        for (int y = std::max(0, a.height - 1 - static_cast<int>(point.y) - half);
             y < std::min(a.height, a.height - 1 - static_cast<int>(point.y) + half); ++y)
            for (int x = std::max(0, static_cast<int>(point.x) - half);
                 x < std::min(a.pitch / 4, static_cast<int>(point.x) + half); ++x) {
                // A pixel is four bytes, compared as a whole, so a change in one channel counts as
                // one changed pixel.
                const std::size_t at = static_cast<std::size_t>(y * a.pitch + x * 4);
                changed += std::memcmp(&a.bytes[at], &b.bytes[at], 4) != 0 ? 1 : 0;
            }
    return changed;
}

// Checks the picture itself: the machine covers the road, the reels move while spinning and hold
// still after the draw. Each check compares two frames taken at different moments.
TEST(SlotMachineLook, ShowsOverTheRoadSpinsItsReelsAndStopsOnTheDraw) {
    auto software = SdlBackend::CreateSoftware(1080, 1920);
    // Taken before the pointer is moved into the world. Moving it leaves the backend object in
    // place, so the reference stays good while the world lives.
    const SdlBackend& backend = *software;
    PopupWorld world(1, std::move(software));
    Random::InitState(SeedDrawing(2, 2));
    world.RunCoarse(0.1);
    // The road alone, drawn before the pop-up opens, is the picture the open machine is compared
    // with.
    const Frame road(backend);
    GameObject* popup = world.Open(Content::PopupTemplates::BuildSlotMachines());
    world.RunCoarse(0.5);
    const Frame open(backend);
    auto* rc = popup->GetComponent<Orvane::Tool::ReferenceCollector>();
    std::vector<glm::vec2> reels;
    for (auto* reel : rc->GetGameObject("PrizeLayout")->GetComponentsInChildren<SkeletonGraphic>())
        reels.push_back(Canvas::ScreenCenterOf(reel));
    ASSERT_EQ(reels.size(), 3u);
    // Each reel window is a square of about 60 pixels around its centre.
    constexpr int kHalf = 30, kWindow = 4 * kHalf * kHalf;
    const glm::vec2 screenCentre{540.0f, 960.0f};
    // The square is 800 by 800 pixels, and at least 102400 of its 640000 must change, about a
    // sixth.
    EXPECT_GT(PixelsChanged(road, open, {screenCentre}, 400), 640 * 640 / 4) << "no machine over the road";
    // A window has 60 x 60 = 3600 pixels, so more than 2700 of the 10800 in the three windows must
    // differ from the road.
    EXPECT_GT(PixelsChanged(road, open, reels, kHalf), 3 * kWindow / 4) << "no reels in their windows";

    ASSERT_TRUE(UiTestDriver::Click(rc->GetComponent<Button>("Machines")));
    world.RunCoarse(1.6);
    const Frame spinning(backend);
    world.RunCoarse(0.1);
    // Asks for more than 360 changed pixels within 0.1 s, enough to show movement without
    // expecting whole symbols to change.
    EXPECT_GT(PixelsChanged(spinning, Frame(backend), reels, kHalf), kWindow / 10)
        << "the reels stand still while spinning";

    // By now 5.7 s have passed since the tap, so the reels should have stopped and two frames 0.1
    // s apart must match exactly.
    world.RunCoarse(4.0);
    const Frame stopped(backend);
    world.RunCoarse(0.1);
    EXPECT_EQ(PixelsChanged(stopped, Frame(backend), reels, kHalf), 0)
        << "the reels still move after the draw";
}

}  // namespace
