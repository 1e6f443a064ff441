#pragma once

#include <string>
#include <vector>

#include "engine/anim/Timeline.h"

namespace Engine {

class Skeleton;

/// A named animation of a skeleton: a duration and its timelines in the order they were stored.
class Animation {
public:
    Animation(std::string name, float durationSec, std::vector<Timeline> timelines);

    [[nodiscard]] const std::string& name() const noexcept { return animationName; }
    /// Length in seconds, at time scale 1.
    [[nodiscard]] float duration() const noexcept { return durationSec; }
    /// Timelines in stored order (value and event timelines mixed as the file lists them).
    [[nodiscard]] const std::vector<Timeline>& timelines() const noexcept { return lines; }

    /// What an Apply writes.
    enum class Part { Bones = 1, Colors = 2, All = 3 };
    /// Poses the skeleton's timed bones and slots (or only `part` of them) at `timeSec`
    /// (0..duration) over what they hold.
    void Apply(Skeleton& skeleton, float timeSec, Part part = Part::All) const;
    /// Appends the events with afterSec < time <= untilSec, ordered by time, then by timeline order.
    void CollectEvents(float afterSec, float untilSec, std::vector<const AnimationEvent*>& out) const;

private:
    std::string animationName;
    float durationSec;
    std::vector<Timeline> lines;
};

}  // namespace Engine
