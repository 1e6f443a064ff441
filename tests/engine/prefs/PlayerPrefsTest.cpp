/*
 * Exercises the PlayerPrefs store through its file on disk: typed values, reopening, damaged or
 * unreadable files, leftover temporary files and folders that cannot be written. The store is
 * shared static state, so the fixture points it at a new scratch folder for each test. Setting the
 * folder again makes the store forget its memory, and the file is read at the next access. A test
 * that plants a file therefore writes it, reopens, and only then reads values.
 */
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct PlayerPrefsTest : ::testing::Test {
    fs::path folder;
    fs::path file;

    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // afterwards holds the real path.
        std::string pattern = (fs::temp_directory_path() / "lumeko-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / PlayerPrefs::kFileName;
        PlayerPrefs::SetFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    void Reopen() const { PlayerPrefs::SetFolder(folder); }
    // Returns the raw bytes, or an empty string if the file cannot be opened.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

/// While alive, this process cannot read `file`; as root (CI) it reads and writes as another user,
/// since root reads every file whatever its mode.
class Unreadable {
public:
    Unreadable(const fs::path& file, const fs::path& folder) {
        // Clearing the mode is enough for an ordinary user. The destructor does not put it back,
        // so the test has to.
        fs::permissions(file, fs::perms::none);
        if (geteuid() != 0) return;
        // The other user must still be able to create and rename files here; otherwise the store
        // would be stopped by the folder and not by the unreadable file.
        fs::permissions(folder, fs::perms::all);
        // Changes only the identity used for file access; geteuid() still reports root, which
        // works() relies on.
        setfsuid(65534);
        // setfsuid reports no errors, it just returns the previous id. Passing the invalid id -1
        // changes nothing and so reveals whether the switch took effect.
        switched = setfsuid(static_cast<uid_t>(-1)) == 65534;
    }
    ~Unreadable() {
        if (switched) setfsuid(0);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;
    [[nodiscard]] bool works() const { return geteuid() != 0 || switched; }

private:
    bool switched = false;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReopen) {
    PlayerPrefs::SetInt("Agree", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("account", "玩家 one");
    // A deletion has to reach the file as well, or the key would come back after the reopen.
    PlayerPrefs::SetInt("gone", 5);
    PlayerPrefs::DeleteKey("gone");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("account"), "玩家 one");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::folder(), folder);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), PlayerPrefs::kFileName)
            << "the temporary file is renamed, never left";
}

TEST_F(PlayerPrefsTest, AStringCutInsideACharacterIsStillWrittenAndSoAreLaterChanges) {
    // Each of these characters takes three bytes in UTF-8, so four bytes keep the first one whole
    // plus a lone lead byte, which is invalid UTF-8.
    const std::string cut = std::string("玩家").substr(0, 4);  // the second character lost its last bytes
    EXPECT_NO_THROW(PlayerPrefs::SetString("account", cut));
    EXPECT_EQ(PlayerPrefs::GetString("account"), cut);
    EXPECT_NO_THROW(PlayerPrefs::SetInt("Agree", 1));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    // JSON text has to be valid UTF-8, so the stray byte cannot be expected back; only the whole
    // character is compared.
    EXPECT_EQ(PlayerPrefs::GetString("account").substr(0, 3), "玩");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherKindsOfValueReadAsTheFallback) {
    PlayerPrefs::SetString("name", "x");
    PlayerPrefs::SetFloat("ratio", 1.5f);
    PlayerPrefs::SetInt("count", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    // Conversion goes one way: the int 3 reads as the float 3.0, but the float 1.5 is not cut down
    // to an int.
    EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("count"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    // 99999999999 is a valid JSON number but exceeds the int limit of 2147483647, so it reads as
    // the fallback instead of wrapping.
    WriteFile(R"({"big": 99999999999, "negative": -4})");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1) << "out of range for an int";
    EXPECT_EQ(PlayerPrefs::GetInt("negative"), -4);
}

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedOnceByPlaceAndKindAndReadAsEmpty) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"Agree": 1, "account": "someone with)",
         "line 1, column 38: syntax error while parsing value - invalid string: missing closing quote"},
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"[1, 2]", "not a JSON object"},
        {"\x01\xff garbage", "line 1, column 1: syntax error while parsing value - invalid literal"},
        {"{\"Agree\": 1,\n \"volume\": 1e400}", "line 2, column 16: a number out of range"},
        {R"({"Agree": {"account": 1}})", "line 1, column 11: lists or objects nested more than 1 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(c.text);
        Reopen();
        // Capturing after Reopen still catches the error, because the file is read at the first
        // access, the GetInt below. HasKey must not log it again.
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("account"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("'" + file.string() + "' is damaged (" + c.problem), std::string::npos)
            << log.Errors()[0];
        EXPECT_EQ(log.Errors()[0].find("someone"), std::string::npos) << "the file's text is not quoted";
    }
    // Starts from the empty store that the last damaged file left behind.
    PlayerPrefs::SetInt("Agree", 1);
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(file)).is_object())
        << "the next change writes a sound file";
}

TEST_F(PlayerPrefsTest, ABadFileIsNeverReplacedBeforeItIsKeptAside) {
    // Valid brackets nested 100000 deep could exhaust the stack of a reader that recursed once per
    // level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        std::string contents;
        bool unreadable;
        const char* mentions;
    };
    const Case cases[] = {
        {"cut short", R"({"Agree": 1, "account": "some)", false, "damaged"},
        {"nested deeper than the store writes", R"({"Agree": 1, "deep": )" + deep + "}", false, "damaged"},
        {"unreadable", R"({"Agree": 1, "account": "kept"})", true, "left alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's files, so a damaged copy found later can only come from this
        // case.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        WriteFile(c.contents);
        LogCapture log;
        {
            // Held only for the unreadable case, and released at the end of this block because the
            // checks below need normal access to the files.
            std::optional<Unreadable> lock;
            if (c.unreadable) lock.emplace(file, folder);
            if (lock && !lock->works()) GTEST_SKIP() << "cannot read as another user here";
            Reopen();
            EXPECT_EQ(PlayerPrefs::GetInt("Agree", -1), -1);
            // A change normally writes the file. For the damaged cases the bad file must first be
            // moved aside; for the unreadable one nothing on disk may change.
            PlayerPrefs::SetInt("volume", 3);
            EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3) << "the store goes on in memory";
        }
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.mentions), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
        if (c.unreadable) {
            // The file still has no permissions at this point, so reading it back needs the
            // owner's bits restored.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(Contents(file), c.contents) << "a file that could not be read is left as it was";
        } else {
            EXPECT_EQ(Contents(folder / "prefs.json.damaged"), c.contents)
                << "the damaged file is kept aside";
            EXPECT_TRUE(nlohmann::json::parse(Contents(file)).is_object()) << "and a sound one replaces it";
        }
    }
}

TEST_F(PlayerPrefsTest, ALinkPlantedInTheFolderIsNeverWrittenThrough) {
    const fs::path victim = folder / "victim";
    // A write that followed one of the links below would change this text.
    std::ofstream(victim) << "untouched";
    (void)PlayerPrefs::HasKey("Agree");  // opened first: opening removes leftover temporary names
    for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-000000"})
        fs::create_symlink(victim, folder / name);
    // The value must still be saved although both temporary names are already taken.
    PlayerPrefs::SetInt("Agree", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    EXPECT_EQ(Contents(victim), "untouched");
}

TEST_F(PlayerPrefsTest, TheNextStartRemovesTheTemporaryFilesThatAKilledWriteLeft) {
    PlayerPrefs::SetInt("Agree", 1);
    // Leftovers end in ".tmp-" and six letters or digits, whichever file they were meant to
    // become.
    const std::vector<std::string> leftovers = {"prefs.json.tmp-Ab3xY9", "store_account.json.tmp-000000"};
    // These fall just outside that pattern: no such ending, a suffix of three characters, an empty
    // one, and one of six characters that includes punctuation.
    const std::vector<std::string> kept = {"prefs.json", "prefs.json.damaged", "prefs.json.tmp-abc",
                                           "notes.tmp-", "prefs.json.tmp-a.b-c1"};
    for (const std::string& name : leftovers) std::ofstream(folder / name) << R"({"unionId": "a copy"})";
    // The existing prefs.json is skipped, so the value saved above is still there to read after
    // the reopen.
    for (const std::string& name : kept)
        if (!fs::exists(folder / name)) std::ofstream(folder / name) << "{}";
    // "folder" is six letters, so this name fits the pattern and is spared only because it is a
    // directory.
    fs::create_directory(folder / "saves.tmp-folder");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "saves.tmp-folder"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefusedWithALine) {
    PlayerPrefs::SetFloat("volume", 0.5f);
    // JSON has no way to write NaN or infinity, so storing one could not survive a reopen.
    for (const float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        LogCapture log;
        PlayerPrefs::SetFloat("volume", bad);
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f) << "the old value stays";
    }
    // 1e300 fits a double but lies far above the largest float, about 3.4e38, so the fallback is
    // returned.
    WriteFile(R"({"huge": 1e300})");
    Reopen();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("huge", -1.0f), -1.0f) << "out of a float's range";
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderKeepsTheValuesForThisRunWithOneLine) {
    // A regular file stands where the folder should be, so no file can be created beneath it.
    // Unlike removed permissions, this stops root too.
    const fs::path blocked = folder / "not-a-folder";
    std::ofstream(blocked) << "a file where the folder should be";
    PlayerPrefs::SetFolder(blocked);
    LogCapture log;
    // Two changes and a Save all meet the same obstacle, yet together they may log only one line.
    PlayerPrefs::SetInt("Agree", 1);
    PlayerPrefs::SetInt("Agree", 0);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("Agree", -1), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("cannot write"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AnEmptyFolderChoiceMeansTheUsersDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned; afterwards that
    // pointer is only tested for null.
    const std::string previous = old ? old : "";
    // Has to come before the empty folder choice, so that the store settles in the scratch folder
    // and not in the real user's data.
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    PlayerPrefs::SetFolder({});
    PlayerPrefs::SetInt("Agree", 1);
    EXPECT_TRUE(fs::exists(folder / "Lumeko" / "Lumeko" / PlayerPrefs::kFileName));
    // A variable that was unset before is unset again, since an empty value is not the same state.
    if (old)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
