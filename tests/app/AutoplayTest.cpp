// An autoplayed game without a frame limit, as `lumeko --headless --autoplay` runs it.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "engine/platform/Application.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

/// Stops a run that would not end by itself, so the test fails instead of hanging.
class FrameCap final : public Engine::Module {
public:
    static constexpr int kFrames = 60 * 1200;
    explicit FrameCap(int& frames) : frames(frames) {}
    void EndOfFrame() override {
        if (++frames >= kFrames) Engine::Application::Quit();
    }

private:
    int& frames;
};

TEST(Autoplay, WithoutAFrameLimitEndsByItselfOnceItsStageIsOverAndTheMenuShows) {
    Engine::ScratchDataFolder phone;
    Engine::LaunchOptions options;
    options.headless = true;
    options.seed = 3;
    App::AutoplayReport report;
    int frames = 0;
    const int code = App::Game::Run(options, false, [&](Engine::Runtime& runtime) {
        runtime.AddModule<App::Autoplay>(report, true);
        runtime.AddModule<FrameCap>(frames);
    });
    EXPECT_EQ(code, 0);
    EXPECT_LT(frames, FrameCap::kFrames) << "the run did not end by itself: " << report.Line();
    EXPECT_GT(report.roads, 0);
    EXPECT_EQ(report.battlesWon + report.battlesLost, report.roads) << report.Line();
    EXPECT_EQ(report.scene, "Main");
}

}  // namespace
