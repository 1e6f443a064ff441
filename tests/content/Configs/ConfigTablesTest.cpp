/*
 * Loads the config tables, mostly from a temporary copy of the shipped folder with one fault put
 * in, and checks the error text that comes back. A typical case makes a TableFolder, alters one
 * file with Write or Patch, and calls LoadError, which turns a ConfigError into its message; that
 * message is then searched for file, row and field. An empty message means the load succeeded.
 * Other tests cover lookups, the content of the shipped tables, limits that must still load, and
 * tables held in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Configs/SettingsReader.h"
#include "engine/core/Quoted.h"
#include "tests/support/SmallStack.h"

using Content::ConfigError;
using Content::ConfigLoader;

namespace {

/// A temporary copy of the shipped tables that a test may break.
struct TableFolder {
    std::filesystem::path path;
    // The name joins the run's seed and the test's name, so two tests don't meet in one folder.
    // Two copies alive at once within one test would share it, so each loop makes its own inside
    // the body, gone before the next case. It needs a running test, as current_test_info() is null
    // outside one.
    TableFolder() {
        path = std::filesystem::temp_directory_path() /
               ("lumeko-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since copy without options throws on a
        // file that already exists.
        std::filesystem::remove_all(path);
        std::filesystem::copy(std::filesystem::path(LUMEKO_CONTENT_DIR) / "config", path);
    }
    ~TableFolder() { std::filesystem::remove_all(path); }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so a load right after it sees all the text.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
    /// Sets the value at a JSON pointer of a shipped table (a null value removes it).
    void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
        nlohmann::json table = nlohmann::json::parse(std::ifstream(path / file));
        const nlohmann::json::json_pointer at(pointer);
        // For /configs/1/health the parent is /configs/1 and the last part is health. Erasing goes
        // by key, so a null value suits only fields of an object, not elements of an array.
        if (value.is_null())
            table[at.parent_pointer()].erase(at.back());
        else
            table[at] = value;
        Write(file, table.dump(2));
    }
};

// Gives the error line, or an empty string when the load succeeds. Only ConfigError is caught: a
// different exception leaves this function and fails the test, so no case can pass on the wrong
// kind of failure.
std::string LoadError(const std::filesystem::path& folder) {
    try {
        ConfigLoader::Load(Engine::FileSource::Folder(folder), nullptr);
    } catch (const ConfigError& error) {
        return error.what();
    }
    return "";
}

// Two rows share the id a and two the level 2, and the earlier one has to win: first over second,
// attack 1 over attack 9. An absent key, a key in the wrong case or an empty table gives null, so
// callers have to test the pointer.
TEST(ConfigTables, LookupsReturnTheFirstMatchingRowOrNothing) {
    Configs::FollowerConfigs followers;
    followers.configs = {{.id = "a", .name = "first"}, {.id = "b"}, {.id = "a", .name = "second"}};
    EXPECT_EQ(followers.Get("a")->name, "first");
    EXPECT_EQ(followers.Get("A"), nullptr) << "ids compare exactly";
    EXPECT_EQ(followers.Get("missing"), nullptr);
    EXPECT_EQ(Configs::FollowerConfigs{}.Get("a"), nullptr);

    Configs::PlayerConfigs players;
    players.configs = {{.level = 2, .attackConfig = {.attack = 1}},
                       {.level = 2, .attackConfig = {.attack = 9}}};
    EXPECT_EQ(players.Get(2)->attackConfig.attack, 1);
    EXPECT_EQ(players.Get(1), nullptr);
}

// Reads the default folder itself, not a copy, and checks rules about its content, so an edit of
// the shipped data can fail this test.
TEST(ConfigTables, ShippedTablesAreWellFormedAndHoldTheKindsTheGameNeeds) {
    const Content::ConfigTables tables = ConfigLoader::Load(ConfigLoader::DefaultFolder(), nullptr);
    const auto& followers = *tables.followerConfigs;
    EXPECT_GE(followers.configs.size(), 8u);
    EXPECT_NE(followers.Get("db8b98352ed8454d829da116bd24ba2e"), nullptr) << "the starting kind";
    EXPECT_NE(followers.Get("efc2afe922b541da8d1635613157adc1"), nullptr) << "the minion kind";
    const std::regex hexId("[0-9a-f]{32}");
    std::set<std::string> ids;
    for (const auto& row : followers.configs) {
        EXPECT_TRUE(std::regex_match(row.id, hexId)) << row.id;
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id " << row.id;
        EXPECT_GT(row.health, 0) << row.id;
        EXPECT_GT(row.attackSpeed, 0.0f) << row.id;
        // In UTF-8 the bytes of a non-ASCII character are above 0x7f. The cast matters where char
        // is signed, as such a byte would compare as negative. An empty name fails too, because
        // name[0] is then the terminating zero.
        EXPECT_GT(static_cast<unsigned char>(row.name[0]), 0x7f) << "a Chinese display name: " << row.id;
    }
    // Every stage and leg must leave the enemy a kind to draw: weight below 10 * part + leg.
    for (const auto& stage : tables.stageConfigs->configs) {
        EXPECT_GE(stage.roadCount, 1);
        for (int leg = 1; leg <= stage.fightCount; ++leg) {
            bool any = false;
            // In part 1, leg 1 the sum is 11, so a row of weight 10 leaves 1 and can be drawn,
            // while weight 11 leaves 0 and can't. The first leg is the tightest of a stage, since
            // the sum grows with the leg.
            for (const auto& row : followers.configs) any = any || stage.part * 10 + leg - row.weight > 0;
            EXPECT_TRUE(any) << "part " << stage.part << " leg " << leg;
        }
    }
    bool stageOne = false;
    for (const auto& stage : tables.stageConfigs->configs) stageOne = stageOne || stage.part == 1;
    EXPECT_TRUE(stageOne);
    const auto& players = *tables.playerConfigs;
    for (int level = 1; level <= 11; ++level) {
        const Configs::PlayerConfig* row = players.Get(level);
        // Stops the test before a null row is read. It also covers below, which is the row that
        // the round before found.
        ASSERT_NE(row, nullptr) << "level " << level;
        if (level == 1) continue;
        const Configs::PlayerConfig* below = players.Get(level - 1);
        EXPECT_GT(row->attackConfig.attack, below->attackConfig.attack);
        EXPECT_GT(row->healthConfig.health, below->healthConfig.health);
        EXPECT_GT(row->skillConfig.damageMultiplier, below->skillConfig.damageMultiplier);
    }
    EXPECT_GT(tables.basicConfigs->carSpeed, 0.0f);
}

// Each case replaces one table with a whole new text and leaves the others as shipped. The folder
// is not part of the expectation, as regex_search accepts a match anywhere in the message.
TEST(ConfigTables, ABrokenFileNamesTheFileTheRowAndTheField) {
    struct Case {
        const char* file;
        std::string text;
        std::string expected;  // a regex over the error line
    };
    // A fraction is told apart from a whole value in the wrong notation: 1.5 is reported as having
    // a fraction, 2e0 and -3.0 as not written as integers. In the last case the JSON escapes put a
    // line feed and a control character into the key; the message shows them as \n and \x01, and
    // the doubled backslashes of the pattern match those visible ones.
    const std::vector<Case> cases = {
        {"StageConfigs.json", "", "StageConfigs\\.json: not valid JSON"},
        {"StageConfigs.json", "{\"configs\": 3}",
         "StageConfigs\\.json: expected an object whose field 'configs'"},
        {"StageConfigs.json",
         R"({"configs":[{"part":1,"roadCount":2,"fightCount":2},{"part":2,"fightCount":1}]})",
         "StageConfigs\\.json: row 2: field 'roadCount': missing"},
        {"StageConfigs.json", R"({"configs":[{"part":"one","roadCount":2,"fightCount":2}]})",
         "StageConfigs\\.json: row 1: field 'part': expected a whole number, found text"},
        {"StageConfigs.json", R"({"configs":[{"part":1.5,"roadCount":2,"fightCount":2}]})",
         "row 1: field 'part': expected a whole number, found a number with a fraction"},
        {"StageConfigs.json", R"({"configs":[{"part":1,"roadCount":2e0,"fightCount":2}]})",
         "row 1: field 'roadCount': a whole number must be written as an integer, with no decimal point or "
         "exponent"},
        {"FollowerConfigs.json", R"({"configs":[{"id":"a","name":"b","need":1e2}]})",
         "row 1: field 'need': a whole number must be written as an integer"},
        {"FollowerConfigs.json", R"({"configs":[{"id":"a","name":"b","need":-3.0}]})",
         "row 1: field 'need': a whole number must be written as an integer"},
        {"PlayerConfigs.json",
         R"({"configs":[{"level":1,"attackConfig":{"attack":1,"attackSpeed":1,"critical":0,"coins":1},
             "healthConfig":{"health":1,"dodge":"x","coins":1},"skillConfig":{}}]})",
         "PlayerConfigs\\.json: row 1: field 'healthConfig\\.dodge': expected a number, found text"},
        {"BasicConfig.json", "{\"carSpeed\": true}",
         "BasicConfig\\.json: field 'carSpeed': expected a number"},
        {"FollowerConfigs.json", R"({"configs":[[]]})", "FollowerConfigs\\.json: row 1: expected an object"},
        {"BasicConfig.json", R"({"carSpeed": 6, "carSpeed": -1})",
         "BasicConfig\\.json: field 'carSpeed': given twice"},
        {"StageConfigs.json",
         R"({"configs":[{"part":1,"roadCount":2,"fightCount":2},{"part":2,"roadCount":2,"roadCount":0,"fightCount":2}]})",
         "StageConfigs\\.json: row 2: field 'roadCount': given twice in one object"},
        {"BasicConfig.json", R"({"carSpeed": 6, "a\u000a\u0001b": 1, "a\u000a\u0001b": 2})",
         "BasicConfig\\.json: field 'a\\\\n\\\\x01b': given twice"},
    };
    for (const Case& c : cases) {
        TableFolder folder;
        folder.Write(c.file, c.text);
        const std::string error = LoadError(folder.path);
        EXPECT_TRUE(std::regex_search(error, std::regex(c.expected))) << "got: " << error;
    }
    TableFolder folder;
    // The file has to go first, because a folder can't be made under a name that a file holds. The
    // same name then gives two different complaints, one for nothing there and one for a folder
    // there.
    std::filesystem::remove(folder.path / "BasicConfig.json");
    EXPECT_TRUE(std::regex_search(LoadError(folder.path), std::regex("BasicConfig\\.json: no such file")));
    std::filesystem::create_directory(folder.path / "BasicConfig.json");
    EXPECT_TRUE(std::regex_search(LoadError(folder.path), std::regex("BasicConfig\\.json: is a folder")));
}

// Settings.json holds a token, so a syntax error has to be described by line, column and kind,
// without quoting the text around it. The Settings.json cases break the file inside or just after
// the token, where a quotation would show it.
TEST(ConfigTables, AFileThatIsNotJsonIsToldByPlaceAndKindNeverByItsText) {
    const std::string token = "S3cretT0kenThatMustNeverBeLoggedAnywhere";  // 40 letters and digits
    // The third line has 18 characters before the token. A break after 20 of the token's 40 is
    // therefore at column 39, and a bad escape after all 40 has its backslash at 59 and the wrong
    // letter at 60, the column expected.
    const std::string head = "{\n  \"clientId\": \"lumeko0placeholder\",\n  \"clientToken\": \"";
    const std::string tail =
        "\",\n  \"adAppId\": \"5000000\",\n  \"adCodeId\": \"900000000\",\n"
        "  \"siteBaseUrl\": \"https://www.example.com\"\n}\n";
    // The brackets balance, so depth is the only fault. The text before them takes 12 columns,
    // which puts the eighth bracket at column 20; counting the outer object, it opens the ninth
    // level, one past the limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* file;
        std::string text;
        std::string fault;  // what follows "<file>: not valid JSON: "
    };
    const Case cases[] = {
        {"Settings.json", head + token.substr(0, 20) + "\n" + token.substr(20) + tail,
         "line 3, column 39: syntax error while parsing value - invalid string: control character U+000A "
         "(LF)"},
        {"Settings.json", head + token.substr(0, 20),
         "line 3, column 39: syntax error while parsing value - invalid string: missing closing quote"},
        {"Settings.json", head + token + "\\q" + tail,
         "line 3, column 60: syntax error while parsing value - invalid string: forbidden character after "
         "backslash"},
        {"Settings.json", head + token + "\" \"" + token + tail,
         "line 3, column 102: syntax error while parsing object - unexpected string literal; expected '}'"},
        {"Settings.json", head + token + "\", \"x\": tru",
         "line 3, column 70: syntax error while parsing value - invalid literal"},
        {"StageConfigs.json", "",
         "line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"StageConfigs.json", "{\"configs\": [{\"part\": 1}]}\n,",
         "line 2, column 1: syntax error while parsing value - unexpected ','; expected end of input"},
        {"BasicConfig.json", "{\n\t\"carSpeed\": 1e400\n}", "line 2, column 18: a number out of range"},
        {"StageConfigs.json", "{\"configs\": " + deep + "}",
         "line 1, column 20: lists or objects nested more than 8 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        TableFolder folder;
        folder.Write(c.file, c.text);
        const std::string error = LoadError(folder.path);
        EXPECT_NE(error.find(std::string(c.file) + ": not valid JSON: " + c.fault), std::string::npos)
            << "got: " << error;
        // Looking for the whole token would miss a message that quotes a stretch of it, so three
        // pieces of eight characters are sought: from the start, from offset 16 and from the end.
        for (const std::string& piece : {token.substr(0, 8), token.substr(16, 8), token.substr(32)})
            EXPECT_EQ(error.find(piece), std::string::npos) << "no part of the token in: " << error;
    }
}

TEST(ConfigTables, AValueOutOfItsTypeOrItsSenseStopsTheLoadNamingTheRowAndField) {
    struct Case {
        const char* file;
        const char* pointer;
        nlohmann::json value;
        std::string expected;  // a regex over the error line
    };
    // Row numbers are one above the pointer's index: /configs/1/health is row 2. Some cases break
    // a rule between rows: an id, level or part given twice, or a first row changed so that the
    // starting follower or part 1 is gone. They rely on the shipped order, with the starting kind
    // in row 1. As for the numbers, 4294967296 is 2^32, past any 32-bit integer. 1e-50 turns into
    // 0 as a float, whose smallest positive value is about 1.4e-45; 1e-40 still fits a float, so
    // only the lower limit of 0.01 stops it.
    const std::vector<Case> cases = {
        {"FollowerConfigs.json", "/configs/1/health", 4294967296LL,
         "row 2: field 'health': 4294967296 is out of the 32-bit"},
        {"FollowerConfigs.json", "/configs/1/need", 18446744073709551615ULL,
         "row 2: field 'need': .* out of the 32-bit"},
        {"FollowerConfigs.json", "/configs/0/attack", 1e39, "row 1: field 'attack': out of a float's range"},
        {"FollowerConfigs.json", "/configs/2/attackSpeed", 0,
         "row 3: field 'attackSpeed': must be from 0\\.01 to 100, not 0"},
        {"FollowerConfigs.json", "/configs/2/speed", -1.5, "row 3: field 'speed': must be above 0"},
        {"FollowerConfigs.json", "/configs/0/health", 0,
         "row 1: field 'health': must be from 1 to 1000000, not 0"},
        {"FollowerConfigs.json", "/configs/0/need", -1,
         "row 1: field 'need': must be from 0 to 1000, not -1"},
        {"FollowerConfigs.json", "/configs/0/weight", -5, "row 1: field 'weight': must be at least 0"},
        {"FollowerConfigs.json", "/configs/0/critical", 1.5, "row 1: field 'critical': must be from 0 to 1"},
        {"FollowerConfigs.json", "/configs/0/spiritDropRate", -0.1,
         "row 1: field 'spiritDropRate': must be from 0 to 1"},
        {"FollowerConfigs.json", "/configs/3/id", "db8b98352ed8454d829da116bd24ba2e",
         "row 4: field 'id': repeats the value of row 1"},
        {"FollowerConfigs.json", "/configs/0/id", "someone else", "no row has the starting follower's id"},
        {"FollowerConfigs.json", "/configs", nlohmann::json::array(), "the table has no rows"},
        {"PlayerConfigs.json", "/configs/0/attackConfig/attackSpeed", 0.0,
         "row 1: field 'attackConfig\\.attackSpeed': must be from 0\\.01 to 100"},
        {"PlayerConfigs.json", "/configs/0/healthConfig/health", -300,
         "row 1: field 'healthConfig\\.health': must be from 1 to 1000000"},
        {"PlayerConfigs.json", "/configs/0/skillConfig/cost", -3,
         "row 1: field 'skillConfig\\.cost': must be from 0 to 1000"},
        {"PlayerConfigs.json", "/configs/1/level", 1, "row 2: field 'level': repeats the value of row 1"},
        {"PlayerConfigs.json", "/configs/0/level", 99, "row 1: field 'level': must be at most 20"},
        {"StageConfigs.json", "/configs/1/roadCount", 0,
         "row 2: field 'roadCount': must be from 1 to 100, not 0"},
        {"StageConfigs.json", "/configs/1/part", 1, "row 2: field 'part': repeats the value of row 1"},
        {"StageConfigs.json", "/configs/0/part", 7, "no row has part 1"},
        {"BasicConfig.json", "/carSpeed", 0, "field 'carSpeed': must be above 0"},
        // Into the physics: a speed of 3.4e38 tripped an assertion of the physics engine.
        {"FollowerConfigs.json", "/configs/1/speed", 3.4e38,
         "row 2: field 'speed': must be above 0, at most 50, not 3\\.4e\\+38"},
        {"BasicConfig.json", "/carSpeed", 51, "field 'carSpeed': must be above 0, at most 50, not 51"},
        // Above 0 as written, but 0 as a float: the car would never arrive.
        {"BasicConfig.json", "/carSpeed", 1e-50, "field 'carSpeed': too small for a float"},
        {"FollowerConfigs.json", "/configs/1/speed", 1e-50, "row 2: field 'speed': too small for a float"},
        {"PlayerConfigs.json", "/configs/2/skillConfig/range", 2147483647,
         "row 3: field 'skillConfig\\.range': must be from 0 to 100"},
        {"FollowerConfigs.json", "/configs/0/range", 1e30, "row 1: field 'range': must be from 0 to 100"},
        // Into the timers: an attack speed of 1e-40 made the attack wait forever.
        {"FollowerConfigs.json", "/configs/0/attackSpeed", 1e-40,
         "row 1: field 'attackSpeed': must be from 0\\.01 to 100"},
        {"FollowerConfigs.json", "/configs/0/attackSpeed", 101,
         "row 1: field 'attackSpeed': must be from 0\\.01 to 100, not 101"},
        {"PlayerConfigs.json", "/configs/4/attackConfig/attackSpeed", 0.009,
         "row 5: field 'attackConfig\\.attackSpeed': must be from 0\\.01 to 100"},
        // Into integer sums: an extraHealth of 2147483647 overflowed the enemy's health.
        {"FollowerConfigs.json", "/configs/2/extraHealth", 2147483647,
         "row 3: field 'extraHealth': must be from 0 to 1000000, not 2147483647"},
        {"FollowerConfigs.json", "/configs/2/health", 1000001,
         "row 3: field 'health': must be from 1 to 1000000"},
        {"FollowerConfigs.json", "/configs/0/attack", 3e38,
         "row 1: field 'attack': must be from 0 to 1000000"},
        {"FollowerConfigs.json", "/configs/0/extraAttack", 1e7,
         "row 1: field 'extraAttack': must be from 0 to 1000000"},
        {"PlayerConfigs.json", "/configs/0/attackConfig/attack", 2147483647,
         "row 1: field 'attackConfig\\.attack': must be from 0 to 1000000"},
        {"PlayerConfigs.json", "/configs/0/healthConfig/health", 2147483647,
         "row 1: field 'healthConfig\\.health': must be from 1 to 1000000"},
        {"PlayerConfigs.json", "/configs/0/skillConfig/damageMultiplier", 1e30,
         "row 1: field 'skillConfig\\.damageMultiplier': must be from 0 to 1000"},
        {"StageConfigs.json", "/configs/0/roadCount", 2147483647,
         "row 1: field 'roadCount': must be from 1 to 100"},
        {"StageConfigs.json", "/configs/0/fightCount", 101,
         "row 1: field 'fightCount': must be from 0 to 100"},
        {"StageConfigs.json", "/configs/1/part", 2147483647, "row 2: field 'part': must be from 1 to 1000"},
        {"StageConfigs.json", "/configs/1/part", -5, "row 2: field 'part': must be from 1 to 1000, not -5"},
        // Prices and drops that the run adds up.
        {"FollowerConfigs.json", "/configs/0/need", 2147483647,
         "row 1: field 'need': must be from 0 to 1000"},
        {"PlayerConfigs.json", "/configs/0/skillConfig/cost", 1001,
         "row 1: field 'skillConfig\\.cost': must be from 0 to 1000"},
        {"PlayerConfigs.json", "/configs/0/attackConfig/coins", 2147483647,
         "row 1: field 'attackConfig\\.coins': must be from 0 to 1000000"},
        {"PlayerConfigs.json", "/configs/0/healthConfig/coins", -1,
         "row 1: field 'healthConfig\\.coins': must be from 0 to 1000000"},
        {"FollowerConfigs.json", "/configs/0/coinDrop", 2147483647,
         "row 1: field 'coinDrop': must be from 0 to 10000"},
        {"FollowerConfigs.json", "/configs/0/spiritDrop", 10001,
         "row 1: field 'spiritDrop': must be from 0 to 10000"},
    };
    for (const Case& c : cases) {
        TableFolder folder;
        folder.Patch(c.file, c.pointer, c.value);
        const std::string error = LoadError(folder.path);
        // The .* lets an expectation start at the row, the field or the complaint. It doesn't
        // cross a line break, so file and complaint must share one line.
        EXPECT_TRUE(std::regex_search(error, std::regex(std::string(c.file) + ": .*" + c.expected)))
            << c.pointer << " got: " << error;
    }
}

// The limits themselves are allowed: a speed of 50 loads where 51 is refused, and 100 fights where
// 101 are. All patches gather in one folder, since Patch reads back the file it last wrote, and a
// single load has to accept them together.
TEST(ConfigTables, TheLargestAndSmallestValuesTheGameCarriesLoad) {
    TableFolder folder;
    folder.Patch("FollowerConfigs.json", "/configs/0/speed", 50);
    // The float nearest to 0.01 is slightly below it, about 0.0099999998, so the lower limit has
    // to accept the written value in spite of that rounding.
    folder.Patch("FollowerConfigs.json", "/configs/0/attackSpeed", 0.01);
    folder.Patch("FollowerConfigs.json", "/configs/0/extraHealth", 1000000);
    folder.Patch("StageConfigs.json", "/configs/0/part", 1);
    folder.Patch("StageConfigs.json", "/configs/1/part", 1000);
    folder.Patch("StageConfigs.json", "/configs/1/fightCount", 100);
    folder.Patch("BasicConfig.json", "/carSpeed", 50);
    EXPECT_EQ(LoadError(folder.path), "");
}

// The folder's name becomes part of the message, so a line break in it could split one error over
// two lines.
TEST(ConfigTables, AFolderNameWithALineBreakStaysOnTheErrorLineEscaped) {
    const TableFolder shipped;
    // This is a sibling of the copy, not a folder inside it, so the destructor of shipped leaves
    // it alone and the test removes it.
    const std::filesystem::path folder = shipped.path.string() + "\nnext line";
    std::filesystem::copy(shipped.path, folder);
    std::ofstream(folder / "BasicConfig.json") << R"({"carSpeed": 0})";
    const std::string error = LoadError(folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // rfind with position 0 tries only the start of the string, so the line has to begin with the
    // escaped path.
    EXPECT_EQ(error.rfind(Engine::Escaped((folder / "BasicConfig.json").string()) + ": field 'carSpeed'", 0),
              0u)
        << error;
}

// Hands the shipped tables to the loader from a map, with no folder written. The changed carSpeed
// of 2.5 shows that the values come from the map.
TEST(ConfigTables, ATableReadsThroughTheFileLayerFromMemory) {
    const Engine::FileSource shipped = ConfigLoader::DefaultFolder();
    std::map<std::string, std::string, std::less<>> files;
    for (const char* name : {"FollowerConfigs.json", "StageConfigs.json", "PlayerConfigs.json",
                             "BasicConfig.json", "Settings.json"})
        files[name] = shipped.Read(name, ConfigLoader::kMaxTableBytes).bytes;
    files["BasicConfig.json"] = R"({"carSpeed": 2.5})";
    const Content::ConfigTables tables = ConfigLoader::Load(Engine::FileSource::Memory(files), nullptr);
    EXPECT_FLOAT_EQ(tables.basicConfigs->carSpeed, 2.5f);
    files.erase("StageConfigs.json");
    try {
        ConfigLoader::Load(Engine::FileSource::Memory(files), nullptr);
        ADD_FAILURE() << "a missing table loads";
    } catch (const ConfigError& error) {
        // Compared whole: there is no folder here, so the message begins with the bare file name.
        EXPECT_STREQ(error.what(), "StageConfigs.json: no such file");
    }
}

TEST(ConfigTables, ASettingOfTheWrongFormNamesTheFileAndTheFieldButNeverTheToken) {
    const nlohmann::json shipped = nlohmann::json::parse(
        ConfigLoader::DefaultFolder().Read("Settings.json", Content::SettingsReader::kMaxFileBytes).bytes);
    // Each character is allowed; the length of 41 against the required 40 is the only fault.
    const std::string leakedToken = "Secret0Token0That0Must0Not0Be0Logged0000x";  // 41 characters
    struct Case {
        const char* field;
        nlohmann::json value;  // null: the field is left out
        const char* complaint;
    };
    const std::vector<Case> cases = {
        {"clientId", "Lumeko0placeholder", "expected 18 lower-case letters and digits"},
        {"clientId", "lumeko0placeholde", "expected 18 lower-case letters and digits"},
        {"clientToken", leakedToken, "expected 40 letters and digits"},
        {"clientToken", nullptr, "missing"},
        {"adAppId", "500000a", "expected 7 decimal digits"},
        {"adAppId", 5000000, "expected text, found a whole number"},
        {"adCodeId", "90000000", "expected 9 decimal digits"},
        {"siteBaseUrl", "ftp://www.example.com", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://www.example.com/app", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://www..example.com", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://www.example.com.", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "http://www.example.com:", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "http://www.example.com:123456", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://www.example.com:80:80", "expected http:// or https:// and a host name"},
        {"siteBaseUrl", "https://" + std::string(260, 'a'),
         "expected http:// or https:// and a host name, with no path, at most 267 characters"},
        // A recursive pattern match of this overflowed the stack.
        {"siteBaseUrl", "https://" + std::string(60000, 'a') + ".com",
         "expected http:// or https:// and a host name, with no path, at most 267 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TableFolder folder;
        nlohmann::json settings = shipped;
        if (c.value.is_null())
            settings.erase(c.field);
        else
            settings[c.field] = c.value;
        folder.Write("Settings.json", settings.dump());
        std::string error;
        // The lambda writes to a local that the next lines read, so Run has to return only after
        // the load has ended. The checks stay outside it.
        Engine::SmallStack::Run([&error, &folder] { error = LoadError(folder.path); });
        EXPECT_NE(error.find("Settings.json: field '" + std::string(c.field) + "': " + c.complaint),
                  std::string::npos)
            << "got: " << error;
        EXPECT_EQ(error.find(leakedToken), std::string::npos) << "the token never reaches a message";
    }
    // Copied out, because the tables returned by Load are a temporary that ends with this
    // statement.
    const Configs::GameSettings loaded = *ConfigLoader::Load(ConfigLoader::DefaultFolder(), nullptr).settings;
    EXPECT_EQ(loaded.clientToken, shipped["clientToken"].get<std::string>());
    EXPECT_EQ(loaded.siteBaseUrl, "https://www.example.com");
    // These addresses must pass. The last one reaches the limit exactly: 8 characters of scheme, a
    // host of 63 + 1 + 189 = 253, and 6 for the port make 267.
    for (const std::string& address :
         {std::string("http://localhost"), std::string("https://a-b.example.com:8080"),
          "https://" + std::string(63, 'a') + "." + std::string(189, 'b') + ":65535"}) {
        TableFolder folder;
        nlohmann::json settings = shipped;
        settings["siteBaseUrl"] = address;
        folder.Write("Settings.json", settings.dump());
        EXPECT_EQ(LoadError(folder.path), "") << address;
    }
}

}  // namespace
