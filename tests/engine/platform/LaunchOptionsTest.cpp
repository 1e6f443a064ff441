/*
 * Checks how a list of command-line words becomes launch options. A valid list gives a filled
 * result; a bad one gives an empty result and an error text naming the flag at fault, so the tests
 * read both the return value and the string passed by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LaunchOptions.h"

using namespace Engine;

namespace {

TEST(LaunchOptions, ReadsEveryFlag) {
    std::string error;
    const auto options = LaunchOptions::Parse({"--headless", "--frames", "30", "--seed", "7", "--screen",
                                               "1080x2400", "--screenshot", "/tmp/out.png"},
                                              error);
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 30);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->screenHeight, 2400);
    EXPECT_EQ(options->screenshotPath, std::optional<std::string>("/tmp/out.png"));
    // An empty list is valid, and flags left out stay unset rather than taking a default value.
    EXPECT_FALSE(LaunchOptions::Parse({}, error)->screenshotPath);
    EXPECT_FALSE(LaunchOptions::Parse({}, error)->seed);
}

TEST(LaunchOptions, RefusesBadFlagsWithALineNamingThem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // An empty path counts as no path, and a screenshot without a frame count must name the absent
    // flag, not the given one.
    const Case cases[] = {
        {{"--screenshot"}, "--screenshot"},
        {{"--frames", "3", "--screenshot", ""}, "--screenshot"},
        {{"--screenshot", "/tmp/out.png"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--screen", "1080by1920"}, "--screen"},
        {{"--fullscreen"}, "--fullscreen"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
