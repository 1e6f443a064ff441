#include "content/Configs/ConfigLoader.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/Configs/ConfigError.h"
#include "content/Configs/JsonFile.h"
#include "content/Configs/RowReader.h"
#include "content/Configs/SettingsReader.h"

namespace Content {
namespace {

/// The rows of a list table: an object whose "configs" is a list of objects.
template <class Row, class ReadRow>
std::vector<Row> ReadRows(const std::filesystem::path& path, ReadRow readRow) {
    const nlohmann::json document = JsonFile::Read(path);
    const std::string file = path.string();
    if (!document.is_object() || !document.contains("configs") || !document["configs"].is_array())
        throw ConfigError(file + ": expected an object whose field 'configs' is a list of rows");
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
    return {row.Int("part"), row.Int("roadCount"), row.Int("fightCount")};
}

Configs::PlayerConfig ReadPlayer(const RowReader& row) {
    Configs::PlayerConfig config;
    config.level = row.Int("level");
    const RowReader attack = row.Object("attackConfig");
    config.attackConfig = {attack.Int("attack"), attack.Float("attackSpeed"), attack.Float("critical"),
                           attack.Int("coins")};
    const RowReader health = row.Object("healthConfig");
    config.healthConfig = {health.Int("health"), health.Float("dodge"), health.Int("coins")};
    const RowReader skill = row.Object("skillConfig");
    config.skillConfig = {skill.Float("damageMultiplier"), skill.Int("range"), skill.Int("cost"),
                          skill.Int("coins")};
    return config;
}

}  // namespace

ConfigTables ConfigLoader::Load(const std::filesystem::path& folder, const IconLookup& icons,
                                const PrefabLookup& prefabs) {
    ConfigTables tables;

    // A follower row names its icon and its template; both names must be known to the content.
    auto readFollower = [&icons, &prefabs](const RowReader& row) {
        Configs::FollowerConfig config;
        config.id = row.String("id");
        config.name = row.String("name");
        config.need = row.Int("need");
        config.health = row.Int("health");
        config.extraHealth = row.Int("extraHealth");
        config.attack = row.Float("attack");
        config.extraAttack = row.Float("extraAttack");
        config.attackSpeed = row.Float("attackSpeed");
        config.range = row.Float("range");
        config.critical = row.Float("critical");
        config.speed = row.Float("speed");
        config.dodge = row.Float("dodge");
        config.isFlyer = row.Bool("isFlyer");
        const std::string icon = row.String("icon");
        if (icons) {
            config.icon = icons(icon);
            if (!config.icon) row.Fail("icon", "no sprite is named '" + icon + "'");
        }
        const std::string prefab = row.String("prefab");
        if (prefabs) {
            config.prefab = prefabs(prefab);
            if (!config.prefab) row.Fail("prefab", "no follower template is named '" + prefab + "'");
        }
        config.weight = row.Int("weight");
        config.coinDrop = row.Int("coinDrop");
        config.spiritDrop = row.Int("spiritDrop");
        config.spiritDropRate = row.Float("spiritDropRate");
        return config;
    };
    tables.followerConfigs = std::make_shared<Configs::FollowerConfigs>();
    tables.followerConfigs->configs =
        ReadRows<Configs::FollowerConfig>(folder / "FollowerConfigs.json", readFollower);
    tables.stageConfigs = std::make_shared<Configs::StageConfigs>();
    tables.stageConfigs->configs = ReadRows<Configs::StageConfig>(folder / "StageConfigs.json", &ReadStage);
    tables.playerConfigs = std::make_shared<Configs::PlayerConfigs>();
    tables.playerConfigs->configs =
        ReadRows<Configs::PlayerConfig>(folder / "PlayerConfigs.json", &ReadPlayer);

    const std::filesystem::path basicPath = folder / "BasicConfig.json";
    const nlohmann::json basic = JsonFile::Read(basicPath);
    if (!basic.is_object()) throw ConfigError(basicPath.string() + ": expected an object");
    tables.basicConfigs = std::make_shared<Configs::BasicConfig>();
    tables.basicConfigs->carSpeed = RowReader(basic, basicPath.string(), 0).Float("carSpeed");
    tables.settings = std::make_shared<Configs::GameSettings>(SettingsReader::Read(folder / "Settings.json"));
    return tables;
}

std::filesystem::path ConfigLoader::DefaultFolder() {
    if (const char* overridden = std::getenv("LUMEKO_CONFIG_DIR"); overridden && *overridden)
        return overridden;
    return LUMEKO_CONTENT_DIR "/config";
}

}  // namespace Content
