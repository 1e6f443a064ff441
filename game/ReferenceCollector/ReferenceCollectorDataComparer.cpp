#include "game/ReferenceCollector/ReferenceCollectorDataComparer.h"

#include <cstdint>
#include <string>

namespace Orvane::Tool {
namespace {

/// The key as 16-bit character codes: code points above U+FFFF become surrogate pairs, so keys
/// order as 16-bit strings do and not as their UTF-8 bytes.
std::u16string CodeUnits(const std::string& key) {
    std::u16string units;
    for (std::size_t i = 0; i < key.size();) {
        const auto lead = static_cast<unsigned char>(key[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (int k = 1; k < length && i + k < key.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(key[i + k]) & 0x3Fu);
        i += static_cast<std::size_t>(length);
        if (code > 0xFFFF) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

}  // namespace

int ReferenceCollectorDataComparer::Compare(const ReferenceCollectorData* x,
                                            const ReferenceCollectorData* y) const {
    const std::u16string a = x ? CodeUnits(x->Key()) : std::u16string();
    const std::u16string b = y ? CodeUnits(y->Key()) : std::u16string();
    return b.compare(a);
}

}  // namespace Orvane::Tool
