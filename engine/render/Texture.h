#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// An immutable RGBA image in memory. Pixels are packed 0xRRGGBBAA, rows from the top, left to
/// right. Always held by shared_ptr; backends upload it on first use and drop their copy once the
/// texture is gone.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// Makes a texture of width x height pixels. Sizes of 0 or less, or a pixel count other than
    /// width * height, are refused with an error line naming the texture (returns nullptr).
    static std::shared_ptr<const Texture> FromPixels(int width, int height, std::vector<std::uint32_t> rgba,
                                                     std::string name = "texture");
    /// A shared 1 x 1 white texture (untextured shapes are drawn with it).
    static const std::shared_ptr<const Texture>& White();
    /// Every texture alive now, made on any thread.
    static std::vector<std::shared_ptr<const Texture>> Live();

    [[nodiscard]] int width() const noexcept { return w; }
    [[nodiscard]] int height() const noexcept { return h; }
    [[nodiscard]] const std::string& name() const noexcept { return textureName; }
    [[nodiscard]] const std::vector<std::uint32_t>& pixels() const noexcept { return data; }
    /// The pixel at (x, y) from the top-left; 0 (transparent) outside the image.
    [[nodiscard]] std::uint32_t GetPixel(int x, int y) const noexcept;

private:
    Texture(int width, int height, std::vector<std::uint32_t> rgba, std::string name);
    int w;
    int h;
    std::vector<std::uint32_t> data;
    std::string textureName;
};

}  // namespace Engine
