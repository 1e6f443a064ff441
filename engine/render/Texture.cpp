#include "engine/render/Texture.h"

#include "engine/core/Debug.h"

namespace Engine {

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba, std::string name)
    : w(width), h(height), data(std::move(rgba)), textureName(std::move(name)) {}

std::shared_ptr<const Texture> Texture::FromPixels(int width, int height, std::vector<std::uint32_t> rgba,
                                                   std::string name) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Texture '" + name + "': size " + std::to_string(width) + "x" +
                        std::to_string(height) + " must be positive");
        return nullptr;
    }
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Texture '" + name + "': " + std::to_string(rgba.size()) + " pixels given for a " +
                        std::to_string(width) + "x" + std::to_string(height) + " image");
        return nullptr;
    }
    return std::shared_ptr<const Texture>(new Texture(width, height, std::move(rgba), std::move(name)));
}

const std::shared_ptr<const Texture>& Texture::White() {
    static const std::shared_ptr<const Texture> white = FromPixels(1, 1, {0xFFFFFFFFu}, "white");
    return white;
}

std::uint32_t Texture::GetPixel(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return data[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

}  // namespace Engine
