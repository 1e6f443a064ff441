/*
 * Pins which addresses Application::OpenURL accepts and what it hands on. The fixture swaps the
 * shared launcher for one that records addresses and puts the old one back after each test. The
 * last test works without the fixture: it selects the system browser and places a fake xdg-open
 * first on PATH, so the real launching path runs without opening a browser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Records the addresses handed to the browser instead of starting one.
struct OpenUrlTest : ::testing::Test {
    std::vector<std::string> opened;
    Application::UrlLauncher previous;

    void SetUp() override {
        // The lambda captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        previous = Application::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Application::SetUrlLauncher(previous); }
};

TEST_F(OpenUrlTest, WebAddressesReachTheBrowserUnchanged) {
    // The upper-case scheme is accepted and passed on as typed, not put into lower case.
    const std::vector<std::string> addresses = {
        "https://example.com/app/userAgreement.html",
        "http://example.com/app/userPrivacyPolicy.html?lang=zh&x=%E4%BD%A0#top",
        "HTTPS://Example.com/",
    };
    for (const std::string& url : addresses) EXPECT_TRUE(Application::OpenURL(url)) << url;
    EXPECT_EQ(opened, addresses);
}

TEST_F(OpenUrlTest, EverythingElseIsRefusedWithALine) {
    // Near misses matter most here: a missing host, one slash or none, a leading or inner space,
    // and control characters.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com/", "https://",
                            "https:///etc/passwd", "https:example.com", " https://example.com",
                            "https://example.com/a b", "https://example.com/\n--help",
                            "https://example.com/\x7f", "httpx://example.com", "http:/example.com"}) {
        // A new capture for each address makes the count of one apply to that address alone.
        LogCapture log;
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        ASSERT_EQ(log.Errors().size(), 1u) << url;
        EXPECT_NE(log.Errors()[0].find("OpenURL refused"), std::string::npos);
        EXPECT_EQ(log.Errors()[0].find('\n'), std::string::npos) << "control characters never reach the log";
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrlTest, ALauncherThatFailsMakesOpenUrlFail) {
    // Replaces the recording launcher; TearDown still restores the one saved in SetUp.
    Application::SetUrlLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
}

TEST(OpenUrlSystemBrowser, StartsXdgOpenWithTheAddressAsItsOnlyArgumentAndNoShell) {
    const fs::path bin = fs::temp_directory_path() / ("lumeko-browser-" + std::to_string(::getpid()));
    fs::create_directories(bin);
    const fs::path record = bin / "arguments";
    {
        std::ofstream script(bin / "xdg-open");
        // The script records its argument count and first argument in a .part file, then renames
        // it. The record therefore appears only when complete, and the wait below can rely on its
        // existence alone.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record.string() << ".part\" && mv \""
               << record.string() << ".part\" \"" << record.string() << "\"\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    Application::SetUrlLauncher({});  // the system browser

    // A shell would act on the ampersand, semicolon, $(...) and backquotes, cutting the address
    // short or creating the file "pwned".
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);d`id`";
    EXPECT_TRUE(Application::OpenURL(url));
    // The script runs as a separate process, so this polls for up to 500 x 10 ms, about five
    // seconds.
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(bin);
}

}  // namespace
