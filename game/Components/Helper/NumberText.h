#pragma once

#include <cstdint>
#include <string>

namespace Components::Helper {

/// The game's number texts: integers as plain decimals, floats in the general format with at most
/// 7 significant digits and no trailing zeros (12.5 → "12.5", 12.0 → "12").
class NumberText {
public:
    /// A plain decimal integer.
    [[nodiscard]] static std::string Of(int value);
    /// A plain decimal integer.
    [[nodiscard]] static std::string Of(std::int64_t value);
    /// The general format, at most 7 significant digits.
    [[nodiscard]] static std::string Of(float value);
};

}  // namespace Components::Helper
