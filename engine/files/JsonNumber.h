#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Engine {

/// Numbers read from JSON files, refused when the C++ type cannot hold them (a cast out of range
/// would be undefined, and an unsigned past the signed 64-bit range would wrap to a negative one).
class JsonNumber {
public:
    /// The value as an int, or nothing when it is no whole number or lies past 32 bits.
    template <class Json>
    [[nodiscard]] static std::optional<int> Int(const Json& value) {
        if (!value.is_number_integer()) return std::nullopt;
        constexpr int low = std::numeric_limits<int>::min();
        constexpr int high = std::numeric_limits<int>::max();
        const bool fits =
            value.is_number_unsigned()
                ? value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                : value.template get<std::int64_t>() >= low && value.template get<std::int64_t>() <= high;
        return fits ? std::optional<int>(value.template get<int>()) : std::nullopt;
    }
    /// The value as a finite float, or nothing when it is no number or lies past a float's range.
    template <class Json>
    [[nodiscard]] static std::optional<float> Float(const Json& value) {
        if (!value.is_number()) return std::nullopt;
        const auto number = value.template get<double>();
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
        return static_cast<float>(number);
    }
};

}  // namespace Engine
