/*
 * Runs the whole loop headless for zero to three frames and checks what it leaves behind: random
 * draws, log lines, the exit code and the frame times file. Each test fills LaunchOptions, passes
 * a setup callback that registers scene 0, and looks at the results once Run has returned. A
 * LogCapture has to exist before the Run whose lines it should collect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/RunLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

using namespace Engine;

namespace {

/// The first draws of a one-frame headless launch, and the info lines it printed.
struct Launch {
    std::vector<int> draws;
    std::vector<std::string> infos;
};

// Draws inside the scene's callback rather than in setup, so the numbers come from the generator
// as the launch seeded it. An empty seed leaves the choice to the loop.
Launch LaunchOnce(std::optional<std::uint32_t> seed) {
    LaunchOptions options;
    options.headless = true;
    options.frames = 1;
    options.seed = seed;
    Launch launch;
    LogCapture log;
    const int code = RunLoop::Run(options, [&](Runtime&) {
        SceneManager::AddScene(0, "Draws", [&] {
            // Four draws from a range of 2^30 make an accidental match between two different seeds
            // very unlikely.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(line.rfind("Random seed ", 0), 0u) << line;
    // The digits after the prefix are the seed, and a third launch given that number must repeat
    // the first one's draws.
    const auto seed = static_cast<std::uint32_t>(std::stoul(line.substr(std::string("Random seed ").size())));
    EXPECT_EQ(LaunchOnce(seed).draws, first.draws) << "the printed seed replays the launch";
}

TEST(RunLoopSeed, AGivenSeedReplaysAndPrintsNothing) {
    const Launch first = LaunchOnce(5u), second = LaunchOnce(5u);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_TRUE(first.infos.empty());
}

TEST(RunLoopScreenshot, APathWithALineBreakStaysOnTheErrorLineEscaped) {
    struct Case {
        int frames;
        const char* says;
    };
    // No frame to take it from, and a folder that does not exist.
    const Case cases[] = {{0, "No screenshot written to "}, {1, "Cannot save the screenshot "}};
    for (const Case& c : cases) {
        LaunchOptions options;
        options.headless = true;
        options.frames = c.frames;
        // The path holds a real line break; the log must show it as a backslash and an n, which
        // keeps the error on one line.
        options.screenshotPath = "/nonexistent/shot\nnext line.png";
        LogCapture log;
        const int code = RunLoop::Run(options, [](Runtime&) { SceneManager::AddScene(0, "Empty", [] {}); });
        EXPECT_EQ(code, 1);
        ASSERT_FALSE(log.Errors().empty());
        // Only the first error is examined, so further lines may follow it.
        const std::string line = log.Errors()[0];
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_NE(line.find(std::string(c.says) + "'/nonexistent/shot\\nnext line.png'"), std::string::npos)
            << line;
    }
}

TEST(RunLoopFrameTimes, WritesALinePerFrameWithTheSceneAndItsTimesOrRefusesAFileItCannotWrite) {
    ScratchDataFolder folder;
    LaunchOptions options;
    options.headless = true;
    options.frames = 3;
    options.seed = 1u;
    options.frameTimesPath = (folder.path() / "frames.txt").string();
    const auto setup = [](Runtime&) { SceneManager::AddScene(0, "Menu", [] {}); };
    ASSERT_EQ(RunLoop::Run(options, setup), 0);
    std::ifstream file(*options.frameTimesPath);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line.front(), '#') << "a header names the columns";
    for (int expected = 0; expected < 3; ++expected) {
        ASSERT_TRUE(std::getline(file, line)) << "frame " << expected;
        // Fields are separated by blanks, so the one-word scene name reads as a single field. A
        // missing or malformed column sets the fail state checked below.
        std::istringstream fields(line);
        int frame = -1;
        std::string scene;
        double cpuMs = -1.0, wallMs = -1.0, atSec = -1.0;
        fields >> frame >> scene >> cpuMs >> wallMs >> atSec;
        ASSERT_FALSE(fields.fail()) << line;
        EXPECT_EQ(frame, expected);
        EXPECT_EQ(scene, "Menu");
        EXPECT_GE(cpuMs, 0.0);
        EXPECT_GE(wallMs, 0.0);
        EXPECT_GE(atSec, 0.0);
    }
    // The file ends after the header and three frame lines.
    EXPECT_FALSE(std::getline(file, line)) << line;

    // The parent folder does not exist, so the file cannot be created and the run has to return 1.
    options.frameTimesPath = (folder.path() / "no-such-folder" / "frames.txt").string();
    // Starts only now, so the count of one covers the refused run and not the successful one
    // before it.
    LogCapture log;
    EXPECT_EQ(RunLoop::Run(options, setup), 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no-such-folder"), std::string::npos) << log.Errors()[0];
}

}  // namespace
