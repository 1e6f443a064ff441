#pragma once

namespace Engine {

/// The rule that every animation speed follows.
class TimeScale {
public:
    /// `value` as a speed: negative counts as 0; NaN or an infinity is refused with an error line
    /// naming `owner`, and `current` is kept.
    [[nodiscard]] static float Checked(float value, float current, const char* owner);
};

}  // namespace Engine
