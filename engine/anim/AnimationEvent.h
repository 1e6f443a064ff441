#pragma once

#include <string>

namespace Engine {

/// One key of an event timeline: a named moment of an animation, with optional values.
struct AnimationEvent {
    std::string name;
    /// Seconds from the start of the animation.
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace Engine
