#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct PlayerPrefsTest : ::testing::Test {
    fs::path folder;
    fs::path file;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumeko-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / PlayerPrefs::kFileName;
        PlayerPrefs::SetFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    void Reopen() const { PlayerPrefs::SetFolder(folder); }
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReopen) {
    PlayerPrefs::SetInt("Agree", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("account", "玩家 one");
    PlayerPrefs::SetInt("gone", 5);
    PlayerPrefs::DeleteKey("gone");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("account"), "玩家 one");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::folder(), folder);
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp")) << "the temporary file is renamed, never left";
}

TEST_F(PlayerPrefsTest, AStringCutInsideACharacterIsStillWrittenAndSoAreLaterChanges) {
    const std::string cut = std::string("玩家").substr(0, 4);  // the second character lost its last bytes
    EXPECT_NO_THROW(PlayerPrefs::SetString("account", cut));
    EXPECT_EQ(PlayerPrefs::GetString("account"), cut);
    EXPECT_NO_THROW(PlayerPrefs::SetInt("Agree", 1));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("account").substr(0, 3), "玩");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherKindsOfValueReadAsTheFallback) {
    PlayerPrefs::SetString("name", "x");
    PlayerPrefs::SetFloat("ratio", 1.5f);
    PlayerPrefs::SetInt("count", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("count"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    WriteFile(R"({"big": 99999999999, "negative": -4})");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1) << "out of range for an int";
    EXPECT_EQ(PlayerPrefs::GetInt("negative"), -4);
}

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedOnceAndReadAsEmpty) {
    PlayerPrefs::SetInt("Agree", 1);
    PlayerPrefs::SetString("account", "someone with a long name");
    std::string whole;
    {
        std::ifstream in(file);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const std::string& text : {whole.substr(0, whole.size() / 2), std::string(), std::string("[1, 2]"),
                                    std::string("\x01\xff garbage")}) {
        WriteFile(text);
        Reopen();
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("account"));
        ASSERT_EQ(log.Errors().size(), 1u) << "contents: " << text;
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos);
    }
    PlayerPrefs::SetInt("Agree", 1);
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(file)).is_object())
        << "the next change writes a sound file";
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderKeepsTheValuesForThisRunWithOneLine) {
    const fs::path blocked = folder / "not-a-folder";
    std::ofstream(blocked) << "a file where the folder should be";
    PlayerPrefs::SetFolder(blocked);
    LogCapture log;
    PlayerPrefs::SetInt("Agree", 1);
    PlayerPrefs::SetInt("Agree", 0);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree", -1), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("cannot write"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AnEmptyFolderChoiceMeansTheUsersDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string previous = old ? old : "";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    PlayerPrefs::SetFolder({});
    PlayerPrefs::SetInt("Agree", 1);
    EXPECT_TRUE(fs::exists(folder / "Lumeko" / "Lumeko" / PlayerPrefs::kFileName));
    if (old)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
