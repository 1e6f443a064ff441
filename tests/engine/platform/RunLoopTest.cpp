#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/RunLoop.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

/// The first draws of a one-frame headless launch, and the info lines it printed.
struct Launch {
    std::vector<int> draws;
    std::vector<std::string> infos;
};

Launch LaunchOnce(std::optional<std::uint32_t> seed) {
    LaunchOptions options;
    options.headless = true;
    options.frames = 1;
    options.seed = seed;
    Launch launch;
    LogCapture log;
    const int code = RunLoop::Run(options, [&](Runtime&) {
        SceneManager::AddScene(0, "Draws", [&] {
            for (int i = 0; i < 4; ++i) launch.draws.push_back(Random::Range(0, 1 << 30));
        });
    });
    EXPECT_EQ(code, 0);
    launch.infos = log.Infos();
    return launch;
}

TEST(RunLoopSeed, WithoutASeedEachLaunchDrawsAnewAndPrintsTheSeedThatReplaysIt) {
    const Launch first = LaunchOnce(std::nullopt), second = LaunchOnce(std::nullopt);
    EXPECT_NE(first.draws, second.draws);
    ASSERT_EQ(first.infos.size(), 1u);
    const std::string& line = first.infos[0];
    ASSERT_EQ(line.rfind("Random seed ", 0), 0u) << line;
    const auto seed = static_cast<std::uint32_t>(std::stoul(line.substr(std::string("Random seed ").size())));
    EXPECT_EQ(LaunchOnce(seed).draws, first.draws) << "the printed seed replays the launch";
}

TEST(RunLoopSeed, AGivenSeedReplaysAndPrintsNothing) {
    const Launch first = LaunchOnce(5u), second = LaunchOnce(5u);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_TRUE(first.infos.empty());
}

}  // namespace
