#pragma once

#include <limits>
#include <string>

namespace Content {

/// The values a table field may take, beyond those of its type: what the game divides by, loops
/// on or reads as a fraction.
struct ValueRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowIncluded = true;

    /// Every value the type holds.
    [[nodiscard]] static constexpr ValueRange Any() { return {}; }
    /// `low` or more.
    [[nodiscard]] static constexpr ValueRange AtLeast(double low) { return {low}; }
    /// More than `low`.
    [[nodiscard]] static constexpr ValueRange Above(double low) {
        return {low, std::numeric_limits<double>::infinity(), false};
    }
    /// A rate: a fraction of 1.
    [[nodiscard]] static constexpr ValueRange Fraction() { return {0.0, 1.0}; }

    /// True when `value` lies in the range.
    [[nodiscard]] bool Contains(double value) const {
        return (lowIncluded ? value >= low : value > low) && value <= high;
    }
    /// The range in words, for an error line ("at least 1", "from 0 to 1").
    [[nodiscard]] std::string Describe() const;
};

}  // namespace Content
