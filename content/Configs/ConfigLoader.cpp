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

/// The rows of a list table: an object whose "configs" is a non-empty list of objects.
template <class Row, class ReadRow>
std::vector<Row> ReadRows(const Engine::FileSource& files, const char* name, ReadRow readRow) {
    const nlohmann::json document = JsonFile::Read(files, name, ConfigLoader::kMaxTableBytes);
    const std::string file = files.PathOf(name);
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
    return {row.Int("part"), row.Int("roadCount", ValueRange::AtLeast(1)),
            row.Int("fightCount", kNotNegative)};
}

Configs::PlayerConfig ReadPlayer(const RowReader& row) {
    Configs::PlayerConfig config;
    config.level = row.Int("level", ValueRange::AtLeast(1));
    const RowReader attack = row.Object("attackConfig");
    config.attackConfig = {attack.Int("attack", kNotNegative), attack.Float("attackSpeed", kPositive),
                           attack.Float("critical", kRate), attack.Int("coins")};
    const RowReader health = row.Object("healthConfig");
    config.healthConfig = {health.Int("health", ValueRange::AtLeast(1)), health.Float("dodge", kRate),
                           health.Int("coins")};
    const RowReader skill = row.Object("skillConfig");
    config.skillConfig = {skill.Float("damageMultiplier", kNotNegative), skill.Int("range", kNotNegative),
                          skill.Int("cost", kNotNegative), skill.Int("coins")};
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
    RefuseRepeats(files.PathOf(kFollowers), followers, "id", [](const auto& row) { return row.id; });
    RefuseRepeats(files.PathOf(kPlayers), players, "level", [](const auto& row) { return row.level; });
    RefuseRepeats(files.PathOf(kStages), stages, "part", [](const auto& row) { return row.part; });

    if (!tables.followerConfigs->Get(Components::Manager::Player::StartFollowerId))
        throw ConfigError(files.PathOf(kFollowers) + ": no row has the starting follower's id " +
                          Engine::Quoted(Components::Manager::Player::StartFollowerId));
    // Every profile starts at level 1 and the vehicle shop upgrades while the level is below the
    // number of rows, reading the row of the next level: with no level repeated, a level above
    // the number of rows is the only way to leave one of 1 to N out.
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].level > static_cast<int>(players.size()))
            throw ConfigError(RowReader::Where(files.PathOf(kPlayers), static_cast<int>(i) + 1, "level") +
                              ": must be at most " + std::to_string(players.size()) +
                              ", the number of rows (one row for each level from 1)");
    bool firstStage = false;
    for (const auto& stage : stages) firstStage = firstStage || stage.part == 1;
    if (!firstStage)
        throw ConfigError(files.PathOf(kStages) + ": no row has part 1, the stage a profile starts at");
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
        config.need = row.Int("need", kNotNegative);
        config.health = row.Int("health", ValueRange::AtLeast(1));
        config.extraHealth = row.Int("extraHealth", kNotNegative);
        config.attack = row.Float("attack", kNotNegative);
        config.extraAttack = row.Float("extraAttack", kNotNegative);
        config.attackSpeed = row.Float("attackSpeed", kPositive);
        config.range = row.Float("range", kNotNegative);
        config.critical = row.Float("critical", kRate);
        config.speed = row.Float("speed", kPositive);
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
        config.coinDrop = row.Int("coinDrop", kNotNegative);
        config.spiritDrop = row.Int("spiritDrop", kNotNegative);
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
    if (!basic.is_object()) throw ConfigError(files.PathOf(kBasic) + ": expected an object");
    tables.basicConfigs = std::make_shared<Configs::BasicConfig>();
    tables.basicConfigs->carSpeed = RowReader(basic, files.PathOf(kBasic), 0).Float("carSpeed", kPositive);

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
