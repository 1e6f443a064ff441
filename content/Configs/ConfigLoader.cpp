#include "content/Configs/ConfigLoader.h"

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "content/Configs/ConfigError.h"
#include "content/Configs/JsonFile.h"
#include "content/Configs/RowReader.h"
#include "content/Configs/SettingsReader.h"
#include "engine/core/Quoted.h"
#include "game/Components/Manager/Player.h"

namespace Content {
namespace {

constexpr const char* kFollowers = "FollowerConfigs.json";
constexpr const char* kStages = "StageConfigs.json";
constexpr const char* kPlayers = "PlayerConfigs.json";
constexpr const char* kBasic = "BasicConfig.json";

// What the game divides by, loops on or rolls against.
constexpr ValueRange kNotNegative = ValueRange::AtLeast(0);
constexpr ValueRange kPositive = ValueRange::Above(0);
constexpr ValueRange kRate = ValueRange::Fraction();

// The largest values the game can carry, far above the shipped content (in brackets).
// A body moves at most 2 units in a 0.02 s physics step, 100 a second, and a follower's sideways
// walk is its speed times the square root of 2 (0.8 to 6, the car).
constexpr ValueRange kSpeed = kPositive.UpTo(50);
// An attack waits 1 / attackSpeed seconds: at most 100 s, at least 0.01 s (0.6 to 2.9).
constexpr ValueRange kAttackSpeed = ValueRange::Between(0.01, 100);
// A stage's part, and its counts of roads and battles (1 to 5, 2 to 4). A follower's level is at
// most the part plus the battles passed, about 1,100.
constexpr int kMaxPart = 1000;
constexpr ValueRange kPart = ValueRange::Between(1, kMaxPart);
constexpr int kMaxCount = 100;
// Health and attack, and what each level adds: over about 1,100 levels a follower's health stays
// far inside an int, and a float holds it exactly (at most 1,440).
constexpr double kMaxStrength = 1e6;
constexpr ValueRange kHealth = ValueRange::Between(1, kMaxStrength);
constexpr ValueRange kStrength = ValueRange::Between(0, kMaxStrength);
// Sizes in world units: a follower's attack range, which also bounds how far its bullets fly, and
// the skill's area, the scale of its collider (at most 6 and 8).
constexpr ValueRange kRange = ValueRange::Between(0, 100);
// The skill's damage is this times the turret's attack (2 to 6.75).
constexpr ValueRange kMultiplier = ValueRange::Between(0, 1000);
// Prices in energy and tickets, and the tickets and spirit an enemy drops: the run adds them up in
// ints (at most 7, 400 and 6).
constexpr ValueRange kEnergyPrice = ValueRange::Between(0, 1000);
constexpr ValueRange kTicketPrice = ValueRange::Between(0, 1e6);
constexpr ValueRange kDrop = ValueRange::Between(0, 10000);

/// The rows of a list table: an object whose "configs" is a non-empty list of objects.
template <class Row, class ReadRow>
std::vector<Row> ReadRows(const Engine::FileSource& files, const char* name, ReadRow readRow) {
    const nlohmann::json document = JsonFile::Read(files, name, ConfigLoader::kMaxTableBytes);
    const std::string file = JsonFile::Name(files, name);
    if (!document.is_object() || !document.contains("configs") || !document["configs"].is_array())
        throw ConfigError(file + ": expected an object whose field 'configs' is a list of rows");
    if (document["configs"].empty()) throw ConfigError(file + ": the table has no rows");
    std::vector<Row> rows;
    int number = 0;
    for (const nlohmann::json& row : document["configs"]) {
        ++number;
        if (!row.is_object())
            throw ConfigError(file + ": row " + std::to_string(number) + ": expected an object");
        rows.push_back(readRow(RowReader(row, file, number)));
    }
    return rows;
}

Configs::StageConfig ReadStage(const RowReader& row) {
    return {row.Int("part", kPart), row.Int("roadCount", ValueRange::Between(1, kMaxCount)),
            row.Int("fightCount", ValueRange::Between(0, kMaxCount))};
}

Configs::PlayerConfig ReadPlayer(const RowReader& row) {
    Configs::PlayerConfig config;
    config.level = row.Int("level", ValueRange::AtLeast(1));
    const RowReader attack = row.Object("attackConfig");
    config.attackConfig = {attack.Int("attack", kStrength), attack.Float("attackSpeed", kAttackSpeed),
                           attack.Float("critical", kRate), attack.Int("coins", kTicketPrice)};
    const RowReader health = row.Object("healthConfig");
    config.healthConfig = {health.Int("health", kHealth), health.Float("dodge", kRate),
                           health.Int("coins", kTicketPrice)};
    const RowReader skill = row.Object("skillConfig");
    config.skillConfig = {skill.Float("damageMultiplier", kMultiplier), skill.Int("range", kRange),
                          skill.Int("cost", kEnergyPrice), skill.Int("coins", kTicketPrice)};
    return config;
}

/// Throws for the first row whose key repeats an earlier row's.
template <class Row, class Key>
void RefuseRepeats(const std::string& file, const std::vector<Row>& rows, const char* field, Key key) {
    std::map<decltype(key(rows.front())), int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const auto [first, fresh] = seen.emplace(key(rows[i]), number);
        if (!fresh)
            throw ConfigError(RowReader::Where(file, number, field) + ": repeats the value of row " +
                              std::to_string(first->second));
    }
}

/// The checks that span rows and tables: the keys the game looks rows up by, and the rows that it
/// reaches without asking.
void CheckLinks(const Engine::FileSource& files, const ConfigTables& tables) {
    const auto& followers = tables.followerConfigs->configs;
    const auto& players = tables.playerConfigs->configs;
    const auto& stages = tables.stageConfigs->configs;
    RefuseRepeats(JsonFile::Name(files, kFollowers), followers, "id", [](const auto& row) { return row.id; });
    RefuseRepeats(JsonFile::Name(files, kPlayers), players, "level",
                  [](const auto& row) { return row.level; });
    RefuseRepeats(JsonFile::Name(files, kStages), stages, "part", [](const auto& row) { return row.part; });

    if (!tables.followerConfigs->Get(Components::Manager::Player::StartFollowerId))
        throw ConfigError(JsonFile::Name(files, kFollowers) + ": no row has the starting follower's id " +
                          Engine::Quoted(Components::Manager::Player::StartFollowerId));
    // Every profile starts at level 1 and the vehicle shop upgrades while the level is below the
    // number of rows, reading the row of the next level: with no level repeated, a level above
    // the number of rows is the only way to leave one of 1 to N out.
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].level > static_cast<int>(players.size()))
            throw ConfigError(
                RowReader::Where(JsonFile::Name(files, kPlayers), static_cast<int>(i) + 1, "level") +
                ": must be at most " + std::to_string(players.size()) +
                ", the number of rows (one row for each level from 1)");
    bool firstStage = false;
    for (const auto& stage : stages) firstStage = firstStage || stage.part == 1;
    if (!firstStage)
        throw ConfigError(JsonFile::Name(files, kStages) +
                          ": no row has part 1, the stage a profile starts at");
}

}  // namespace

ConfigTables ConfigLoader::Load(const Engine::FileSource& files, const IconLookup& icons,
                                const PrefabLookup& prefabs) {
    ConfigTables tables;

    auto readFollower = [&icons, &prefabs](const RowReader& row) {
        Configs::FollowerConfig config;
        config.id = row.String("id");
        if (config.id.empty()) row.Fail("id", "must not be empty");
        config.name = row.String("name");
        config.need = row.Int("need", kEnergyPrice);
        config.health = row.Int("health", kHealth);
        config.extraHealth = row.Int("extraHealth", kStrength);
        config.attack = row.Float("attack", kStrength);
        config.extraAttack = row.Float("extraAttack", kStrength);
        config.attackSpeed = row.Float("attackSpeed", kAttackSpeed);
        config.range = row.Float("range", kRange);
        config.critical = row.Float("critical", kRate);
        config.speed = row.Float("speed", kSpeed);
        config.dodge = row.Float("dodge", kRate);
        config.isFlyer = row.Bool("isFlyer");
        // A follower row names its icon; the name must be one the art knows.
        const std::string icon = row.String("icon");
        if (icons) {
            config.icon = icons(icon);
            if (!config.icon) row.Fail("icon", "no sprite is named " + Engine::Quoted(icon));
        }
        const std::string prefab = row.String("prefab");
        if (prefabs) {
            config.prefab = prefabs(prefab);
            if (!config.prefab) row.Fail("prefab", "no follower template is named " + Engine::Quoted(prefab));
        }
        // A threshold subtracted from the enemy's kind weight; a negative one could overflow the sum.
        config.weight = row.Int("weight", kNotNegative);
        config.coinDrop = row.Int("coinDrop", kDrop);
        config.spiritDrop = row.Int("spiritDrop", kDrop);
        config.spiritDropRate = row.Float("spiritDropRate", kRate);
        return config;
    };
    tables.followerConfigs = std::make_shared<Configs::FollowerConfigs>();
    tables.followerConfigs->configs = ReadRows<Configs::FollowerConfig>(files, kFollowers, readFollower);
    tables.stageConfigs = std::make_shared<Configs::StageConfigs>();
    tables.stageConfigs->configs = ReadRows<Configs::StageConfig>(files, kStages, &ReadStage);
    tables.playerConfigs = std::make_shared<Configs::PlayerConfigs>();
    tables.playerConfigs->configs = ReadRows<Configs::PlayerConfig>(files, kPlayers, &ReadPlayer);

    const nlohmann::json basic = JsonFile::Read(files, kBasic, ConfigLoader::kMaxTableBytes);
    if (!basic.is_object()) throw ConfigError(JsonFile::Name(files, kBasic) + ": expected an object");
    tables.basicConfigs = std::make_shared<Configs::BasicConfig>();
    tables.basicConfigs->carSpeed =
        RowReader(basic, JsonFile::Name(files, kBasic), 0).Float("carSpeed", kSpeed);

    tables.settings = std::make_shared<Configs::GameSettings>(SettingsReader::Read(files, "Settings.json"));

    CheckLinks(files, tables);
    return tables;
}

Engine::FileSource ConfigLoader::DefaultFolder() {
    if (const char* overridden = std::getenv("LUMEKO_CONFIG_DIR"); overridden && *overridden)
        return Engine::FileSource::Folder(overridden);
    return Engine::FileSource::Shipped("config");
}

}  // namespace Content
