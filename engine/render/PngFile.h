#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Writes 32-bit ARGB pixels as a PNG with light compression: a screenshot is written once and
/// read by eye or by a test, so speed matters more than the last few per cent of size.
class PngFile {
public:
    /// Rows are `pitch` pixels apart. False, with an error line naming the path, when it cannot.
    static bool Write(const std::string& path, const std::uint32_t* argb, int width, int height, int pitch);
};

}  // namespace Engine
