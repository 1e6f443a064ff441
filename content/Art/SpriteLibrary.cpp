#include "content/Art/SpriteLibrary.h"

#include <mutex>

#include "content/Art/FollowerPictures.h"
#include "content/Art/UiPictures.h"
#include "engine/render/Texture.h"

namespace Content::Art {

const SpriteLibrary::Catalogue& SpriteLibrary::Pictures() {
    static const Catalogue catalogue = [] {
        Catalogue pictures;
        UiPictures::AddTo(pictures);
        FollowerPictures::AddTo(pictures);
        return pictures;
    }();
    return catalogue;
}

bool SpriteLibrary::Has(const std::string& name) { return Pictures().contains(name); }

std::shared_ptr<const Engine::Sprite> SpriteLibrary::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Engine::Sprite>> painted;
    static std::mutex guard;
    std::lock_guard lock(guard);
    if (auto it = painted.find(name); it != painted.end()) return it->second;
    auto entry = Pictures().find(name);
    if (entry == Pictures().end()) return nullptr;
    Pixmap pixmap = entry->second.paint();
    auto texture = Engine::Texture::FromPixels(pixmap.width(), pixmap.height(), pixmap.Pixels(), name);
    auto sprite = Engine::Sprite::Create(texture, entry->second.pivot);
    painted.emplace(name, sprite);
    return sprite;
}

}  // namespace Content::Art
