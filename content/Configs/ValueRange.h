#pragma once

#include <limits>
#include <string>

namespace Content {

/// The values a table field may take, beyond those of its type: what the game divides by, loops
/// on or reads as a fraction, and the largest value the game can carry.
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
    /// From `low` to `high`, both included.
    [[nodiscard]] static constexpr ValueRange Between(double low, double high) { return {low, high}; }
    /// A rate: a fraction of 1.
    [[nodiscard]] static constexpr ValueRange Fraction() { return Between(0.0, 1.0); }
    /// This range, ending at `high` (included).
    [[nodiscard]] constexpr ValueRange UpTo(double limit) const { return {low, limit, lowIncluded}; }

    /// True when `value` lies in the range.
    [[nodiscard]] bool Contains(double value) const {
        return (lowIncluded ? value >= low : value > low) && value <= high;
    }
    /// The range in words, for an error line ("at least 1", "from 0 to 1", "above 0, at most 50").
    [[nodiscard]] std::string Describe() const;
};

}  // namespace Content
