#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

using App::CommandLine;

namespace {

TEST(CommandLine, ReadsEveryFlag) {
    const auto parsed = CommandLine::Parse({"--headless", "--frames", "30", "--seed", "7", "--screen",
                                            "8192x1", "--screenshot", "/tmp/out.png", "--start-run",
                                            "--frame-times", "/tmp/frames.txt"});
    ASSERT_EQ(parsed.outcome, CommandLine::Outcome::Run) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 30);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.screenWidth, 8192);
    EXPECT_EQ(parsed.options.screenHeight, 1);
    EXPECT_EQ(parsed.options.screenshotPath, std::optional<std::string>("/tmp/out.png"));
    EXPECT_TRUE(parsed.startRun);
    EXPECT_EQ(parsed.options.frameTimesPath, std::optional<std::string>("/tmp/frames.txt"));
    const auto none = CommandLine::Parse({});
    EXPECT_FALSE(none.options.screenshotPath);
    EXPECT_FALSE(none.startRun);
    EXPECT_FALSE(none.options.seed) << "chosen from entropy by the run loop";
}

TEST(CommandLine, HelpAsksForTheUsageOfEveryFlag) {
    EXPECT_EQ(CommandLine::Parse({"--frames", "3", "--help"}).outcome, CommandLine::Outcome::Help);
    EXPECT_EQ(CommandLine::Parse({"--help", "--no-such-flag"}).outcome, CommandLine::Outcome::Help);
    for (const char* flag : {"--headless", "--frames N", "--seed N", "--screen WxH", "--screenshot",
                             "--start-run", "--autoplay", "--frame-times FILE"}) {
        EXPECT_NE(CommandLine::Usage().find(flag), std::string::npos) << flag;
        EXPECT_NE(CommandLine::Help().find(flag), std::string::npos) << flag;
    }
    EXPECT_EQ(CommandLine::Usage().find('\n'), std::string::npos) << "the usage is one line";
}

TEST(CommandLine, HelpListsTheEnvironmentVariablesTheGameReads) {
    const std::string help = CommandLine::Help();
    for (const char* variable :
         {"LUMEKO_CONFIG_DIR=", "LUMEKO_FONT=", "LUMEKO_PICTURE_CACHE=", "XDG_DATA_HOME="})
        EXPECT_NE(help.find(std::string("\n  ") + variable), std::string::npos) << variable << " in\n"
                                                                                << help;
    EXPECT_EQ(CommandLine::Usage().find("LUMEKO_"), std::string::npos)
        << "the error line's usage names flags only";
}

TEST(CommandLine, RefusesBadFlagsWithALineNamingThem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--screenshot"}, "--screenshot"},
        {{"--frames", "3", "--screenshot", ""}, "--screenshot"},
        {{"--frame-times"}, "--frame-times"},
        {{"--frame-times", ""}, "--frame-times"},
        {{"--screenshot", "/tmp/out.png"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "100000001"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames", "3x"}, "--frames"},
        {{"--seed", "-1"}, "--seed"},
        {{"--screen", "1080by1920"}, "--screen"},
        {{"--screen", "8193x1920"}, "--screen"},
        {{"--screen", "1080x100000"}, "--screen"},
        {{"--screen", "0x1920"}, "--screen"},
        {{"--screen", "x"}, "--screen"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"--frames", "1\n2"}, "1\\n2"},
    };
    for (const Case& c : cases) {
        const auto parsed = CommandLine::Parse(c.args);
        EXPECT_EQ(parsed.outcome, CommandLine::Outcome::Refused) << c.mentions;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

}  // namespace
