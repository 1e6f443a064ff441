/*
 * Vets a requested animation speed before it is stored.
 */
#include "engine/anim/TimeScale.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

float TimeScale::Checked(float value, float current, const char* owner) {
    // Tested first because NaN < 0 is false, so NaN would pass the clamp below as a speed.
    if (!std::isfinite(value)) {
        Debug::LogError(std::string(owner) + ": refused the time scale " + std::to_string(value));
        return current;
    }
    return value < 0.0f ? 0.0f : value;
}

}  // namespace Engine
