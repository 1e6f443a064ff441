#include "content/Builders/SkeletonFiles.h"

#include <map>

#include "content/Art/SpriteLibrary.h"

namespace Content {

std::shared_ptr<const Engine::SkeletonData> SkeletonFiles::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Engine::SkeletonData>> loaded;
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh)
        it->second = Engine::SkeletonData::LoadFile(
            std::string(LUMEKO_CONTENT_DIR) + "/skeletons/" + name + ".json", &Art::SpriteLibrary::Get);
    return it->second;
}

}  // namespace Content
