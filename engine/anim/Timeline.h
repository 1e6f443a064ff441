#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace Engine {

/// What a timeline animates. Bone values are relative to the setup pose: rotate adds degrees,
/// translate adds skeleton units, scale multiplies. Colour sets the slot's RGBA outright.
enum class TimelineType { Rotate, Translate, Scale, Color, Event };

/// One key of a value timeline. Only the first components are used: rotate (degrees), translate
/// and scale (x, y), colour (r, g, b, a).
struct TimelineKey {
    /// Seconds from the start of the animation.
    float time = 0.0f;
    glm::vec4 value{0.0f};
    /// Holds this key's value until the next key instead of blending towards it.
    bool stepped = false;
};

/// One timeline of an animation: the keys of one bone or slot property, or a list of events.
struct Timeline {
    TimelineType type = TimelineType::Rotate;
    /// Bone index (rotate, translate, scale) or slot index (colour); -1 for events.
    int target = -1;
    /// Value keys in time order (every type but Event).
    std::vector<TimelineKey> keys;
    /// Event keys in time order (Event only).
    std::vector<AnimationEvent> events;

    [[nodiscard]] bool isEventTimeline() const noexcept { return type == TimelineType::Event; }
    /// The value at a time: linear between keys, the first key before it, the last key after it.
    [[nodiscard]] glm::vec4 ValueAt(float timeSec) const;
};

}  // namespace Engine
