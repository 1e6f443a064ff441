/*
 * Builds sprites by name from a fixed catalogue of paint functions and keeps each one for later
 * calls. `Get` makes a single sprite on demand and `PaintAll` makes the remaining ones ahead of
 * time on several threads; both go through `Paint`, which tries `PictureCache` before it runs the
 * paint function. Finished sprites sit in one map behind a mutex, while the painting itself runs
 * outside that lock.
 */
#include "content/Art/SpriteLibrary.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "content/Art/BattlePictures.h"
#include "content/Art/FollowerPictures.h"
#include "content/Art/HudPictures.h"
#include "content/Art/LoginPictures.h"
#include "content/Art/MenuPictures.h"
#include "content/Art/PictureCache.h"
#include "content/Art/PopupPictures.h"
#include "content/Art/RoadPictures.h"
#include "content/Art/UiPictures.h"
#include "engine/render/Texture.h"

namespace Content::Art {

const SpriteLibrary::Catalogue& SpriteLibrary::Pictures() {
    // Built once, on first use, and read-only afterwards, so threads can read it without a lock
    // and `PaintAll` can hold pointers to its entries.
    static const Catalogue catalogue = [] {
        Catalogue pictures;
        UiPictures::AddTo(pictures);
        FollowerPictures::AddTo(pictures);
        BattlePictures::AddTo(pictures);
        PopupPictures::AddTo(pictures);
        RoadPictures::AddTo(pictures);
        HudPictures::AddTo(pictures);
        MenuPictures::AddTo(pictures);
        LoginPictures::AddTo(pictures);
        return pictures;
    }();
    return catalogue;
}

bool SpriteLibrary::Has(const std::string& name) { return Pictures().contains(name); }

namespace {

struct PaintedSprites {
    std::mutex guard;
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> byName;
};

PaintedSprites& Painted() {
    static PaintedSprites painted;
    return painted;
}

std::shared_ptr<const Engine::Sprite> Paint(const std::string& name, const SpriteLibrary::Entry& entry) {
    std::optional<PictureCache::Picture> picture = PictureCache::Load(name);
    if (!picture) {
        const Pixmap pixmap = entry.paint();
        picture = PictureCache::Picture{pixmap.width(), pixmap.height(), pixmap.Pixels()};
        // Must come before the texture is made: the pixels are moved out of `picture` there.
        PictureCache::Store(name, *picture);
    }
    auto texture =
        Engine::Texture::FromPixels(picture->width, picture->height, std::move(picture->rgba), name);
    return Engine::Sprite::Create(texture, entry.pivot);
}

}  // namespace

std::shared_ptr<const Engine::Sprite> SpriteLibrary::Get(const std::string& name) {
    PaintedSprites& painted = Painted();
    {
        std::lock_guard lock(painted.guard);
        if (auto it = painted.byName.find(name); it != painted.byName.end()) return it->second;
    }
    auto entry = Pictures().find(name);
    if (entry == Pictures().end()) return nullptr;
    auto sprite = Paint(name, entry->second);
    std::lock_guard lock(painted.guard);
    // Two threads may have painted the same name at once; `try_emplace` keeps the first sprite,
    // and both callers get that one.
    return painted.byName.try_emplace(name, std::move(sprite)).first->second;
}

void SpriteLibrary::PaintAll() {
    std::vector<const Catalogue::value_type*> todo;
    {
        std::lock_guard lock(Painted().guard);
        for (const auto& picture : Pictures())
            if (!Painted().byName.contains(picture.first)) todo.push_back(&picture);
    }
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // `next++` hands each index to one worker: with 3 entries and 2 workers, 0, 1 and 2 are
        // shared out, and each worker stops at its first index of 3 or more.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            auto sprite = Paint(todo[i]->first, todo[i]->second);
            std::lock_guard lock(Painted().guard);
            Painted().byName.try_emplace(todo[i]->first, std::move(sprite));
        }
    };
    // `hardware_concurrency` may return 0, which the clamp turns into 1. The calling thread works
    // too, so a count of 8 starts 7 threads and a count of 1 starts none.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(worker);
    worker();
    for (std::thread& thread : workers) thread.join();
}

}  // namespace Content::Art
