// Every follower row names a template of the battle; a name the battle lacks stops the start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/Art/SpriteLibrary.h"
#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Templates/BattleTemplates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Followers/ShuiGui.h"

using Content::BattleTemplates;
using Content::ConfigLoader;

namespace {

TEST(BattleTemplates, EveryFollowerRowGetsItsOwnTemplateWithAKindAndItsParts) {
    // Declared first so that it is destroyed last, after the templates and the tables that point
    // to them.
    Engine::Runtime runtime;
    Content::Art::SpriteLibrary::PaintAll();
    const BattleTemplates battle = BattleTemplates::Build();
    // The last argument resolves the name in a row's prefab field to a template while the tables
    // load, so the rows below already hold objects instead of names.
    const Content::ConfigTables tables =
        ConfigLoader::Load(ConfigLoader::DefaultFolder(), nullptr,
                           [&battle](const std::string& prefab) { return battle.Follower(prefab); });
    // Holds addresses, so rows that share a template count once: ten rows with two sharing would
    // give nine entries and fail the comparison at the end.
    std::set<const Engine::GameObject*> templates;
    int splitting = 0;
    for (const auto& row : tables.followerConfigs->configs) {
        ASSERT_TRUE(row.prefab) << row.name;
        templates.insert(row.prefab.get());
        auto* kind = row.prefab->GetComponent<Components::Followers::Follower>();
        ASSERT_NE(kind, nullptr) << row.name;
        EXPECT_TRUE(kind->bullet) << row.name;
        // The skeleton sits on a child named "Spine", not on the template's root.
        auto* spine =
            row.prefab->transform()->Find("Spine")->gameObject()->GetComponent<Engine::SkeletonAnimation>();
        ASSERT_TRUE(spine && spine->skeletonData) << row.name;
        for (const char* animation : {"attack", "walk", "die"})
            EXPECT_NE(spine->skeletonData->FindAnimation(animation), nullptr) << row.name << " " << animation;
        // The bone whose place at the moment of the shot BattleSkeletons checks.
        EXPECT_NE(spine->skeletonData->FindBone("Attack"), nullptr) << row.name;
        if (auto* water = row.prefab->GetComponent<Components::Followers::ShuiGui>()) {
            // Several rows may carry this component, but exactly one may have canSplit on.
            splitting += water->canSplit ? 1 : 0;
            EXPECT_NE(spine->skeletonData->FindSkin("2"), nullptr);
        }
    }
    EXPECT_EQ(templates.size(), tables.followerConfigs->configs.size()) << "one template per row";
    EXPECT_EQ(splitting, 1) << "the splitting kind splits";
}

TEST(BattleTemplates, ARowWhosePrefabNamesNoTemplateStopsTheStartWithFileRowAndField) {
    Engine::Runtime runtime;
    // One template answers for the other names, so the altered row is the only one whose prefab
    // fails to resolve.
    Engine::GameObject* any = Engine::GameObject::CreateTemplate("Any");
    const auto folder = std::filesystem::temp_directory_path() / "lumeko-battle-prefab";
    // Clears what an interrupted run may have left, because copy fails on files that already
    // exist.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(ConfigLoader::DefaultFolder(), folder);
    std::stringstream text;
    text << std::ifstream(folder / "FollowerConfigs.json").rdbuf();
    // The text is already in memory when opening the file for writing empties it. The closing
    // quote in the pattern keeps longer names that begin with Imp unchanged. The temporary stream
    // closes at the end of the statement, so Load reads the finished file.
    std::ofstream(folder / "FollowerConfigs.json")
        << std::regex_replace(text.str(), std::regex("\"prefab\": \"Imp\""), "\"prefab\": \"Impp\"");
    // Stays empty if nothing is thrown, and then both searches below fail the test.
    std::string error;
    try {
        ConfigLoader::Load(folder, nullptr,
                           [any](const std::string& prefab) { return prefab == "Impp" ? nullptr : any; });
    } catch (const Content::ConfigError& e) {
        error = e.what();
    }
    std::filesystem::remove_all(folder);
    // The number is the place of the Imp row in the shipped table, so reordering those rows means
    // changing it here.
    EXPECT_NE(error.find("FollowerConfigs.json: row 2: field 'prefab'"), std::string::npos) << error;
    EXPECT_NE(error.find("Impp"), std::string::npos) << error;
}

}  // namespace
