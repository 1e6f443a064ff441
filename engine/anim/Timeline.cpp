#include "engine/anim/Timeline.h"

#include <algorithm>

namespace Engine {

glm::vec4 Timeline::ValueAt(float timeSec) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (timeSec <= keys.front().time) return keys.front().value;
    // First key after the time; the one before it is the key in force.
    const auto next = std::upper_bound(keys.begin(), keys.end(), timeSec,
                                       [](float t, const TimelineKey& key) { return t < key.time; });
    if (next == keys.end()) return keys.back().value;
    const TimelineKey& from = *(next - 1);
    if (from.stepped) return from.value;
    const float span = next->time - from.time;
    const float mix = span > 0.0f ? (timeSec - from.time) / span : 1.0f;
    return from.value + (next->value - from.value) * mix;
}

}  // namespace Engine
