/*
 * Keeps one process-wide map from skeleton name to shared read-only data, filled ahead by LoadAll
 * or on demand by Get. Both go through LoadChecked, which turns a failed load into an exception,
 * so a stored entry is never null.
 */
#include "content/Builders/SkeletonFiles.h"

#include <map>

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/SkeletonFileError.h"

namespace Content {
namespace {

std::map<std::string, std::shared_ptr<const Engine::SkeletonData>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const Engine::SkeletonData>> loaded;
    return loaded;
}

std::shared_ptr<const Engine::SkeletonData> LoadChecked(const Engine::FileSource& files,
                                                        const std::string& name) {
    Engine::SkeletonData::Outcome outcome =
        Engine::SkeletonData::TryLoad(files, name + ".json", &Art::SpriteLibrary::Get);
    if (!outcome.data) throw SkeletonFileError(outcome.error);
    // The move is spelled out because returning a member of a local does not move it implicitly.
    return std::move(outcome.data);
}

}  // namespace

const std::vector<std::string>& SkeletonFiles::ShippedNames() {
    static const std::vector<std::string> names = {
        "Car",
        "FollowerGhostBride",
        "FollowerHangedGhost",
        "FollowerImp",
        "FollowerJiangshi",
        "FollowerLanternGhost",
        "FollowerPaintedSkin",
        "FollowerPaperMan",
        "FollowerWaterGhost",
        "FollowerWuchang",
        "GachaCard",
        "SlotMachine",
        "SlotReel",
        "Strike",
        "Turret",
    };
    return names;
}

void SkeletonFiles::LoadAll(const Engine::FileSource& files) {
    // The right side is evaluated first, so a broken file throws before operator[] can leave an
    // empty entry; files loaded before it stay in the map.
    for (const std::string& name : ShippedNames()) Loaded()[name] = LoadChecked(files, name);
}

std::shared_ptr<const Engine::SkeletonData> SkeletonFiles::Get(const std::string& name) {
    auto found = Loaded().find(name);
    if (found == Loaded().end())
        found = Loaded().emplace(name, LoadChecked(Engine::FileSource::Shipped("skeletons"), name)).first;
    // A name missing from ShippedNames is loaded here too.
    return found->second;
}

}  // namespace Content
