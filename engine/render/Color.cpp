/*
 * Packs red into the top byte down to alpha in the lowest, clamping first so that no channel
 * spills into its neighbour.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::uint32_t ToByte(float channel) {
    // For example, 0.5 scales to 127.5 and rounds to 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::uint32_t Color::ToRGBA32() const noexcept {
    return (ToByte(r) << 24) | (ToByte(g) << 16) | (ToByte(b) << 8) | ToByte(a);
}

}  // namespace Engine
