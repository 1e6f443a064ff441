/*
 * Creates textures from checked pixel data and keeps a process-wide list of them, so that Live can
 * find those still in use. The list holds weak pointers and never keeps a texture alive;
 * FromPixels and Live both take its mutex.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex guard;
    std::vector<std::weak_ptr<const Texture>> textures;
    // List length at which the next FromPixels drops expired entries.
    std::size_t sweepAt = 64;
};

Registry& Made() {
    static Registry registry;
    return registry;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba, std::string name)
    : w(width), h(height), data(std::move(rgba)), textureName(std::move(name)) {}

std::shared_ptr<const Texture> Texture::FromPixels(int width, int height, std::vector<std::uint32_t> rgba,
                                                   std::string name) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Texture '" + name + "': size " + std::to_string(width) + "x" +
                        std::to_string(height) + " must be positive");
        return nullptr;
    }
    // Both factors are widened before multiplying, so a large size cannot overflow int. GetPixel
    // relies on this exact count for its indexing.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Texture '" + name + "': " + std::to_string(rgba.size()) + " pixels given for a " +
                        std::to_string(width) + "x" + std::to_string(height) + " image");
        return nullptr;
    }
    std::shared_ptr<const Texture> texture(new Texture(width, height, std::move(rgba), std::move(name)));
    Registry& made = Made();
    std::lock_guard lock(made.guard);
    // Gone ones are swept whenever the list has doubled, so it stays about as long as the live set.
    if (made.textures.size() >= made.sweepAt) {
        std::erase_if(made.textures, [](const auto& weak) { return weak.expired(); });
        // With 50 entries left the next sweep comes at 100; with 10 left it stays at 64.
        made.sweepAt = std::max<std::size_t>(64, made.textures.size() * 2);
    }
    made.textures.push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<const Texture>> Texture::Live() {
    Registry& made = Made();
    std::lock_guard lock(made.guard);
    std::vector<std::shared_ptr<const Texture>> live;
    // Locking takes a strong reference, so a texture in the result cannot disappear while the
    // caller uses it.
    for (const auto& weak : made.textures)
        if (auto texture = weak.lock()) live.push_back(std::move(texture));
    return live;
}

const std::shared_ptr<const Texture>& Texture::White() {
    // Made on the first call; the static pointer then keeps it alive, so it stays in Live's
    // result.
    static const std::shared_ptr<const Texture> white = FromPixels(1, 1, {0xFFFFFFFFu}, "white");
    return white;
}

std::uint32_t Texture::GetPixel(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return data[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

}  // namespace Engine
