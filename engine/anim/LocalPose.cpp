#include "engine/anim/LocalPose.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Engine {

glm::mat3 LocalPose::Matrix() const noexcept {
    const float radians = glm::radians(rotation);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Columns: the scaled, rotated x and y axes, then the translation.
    return glm::mat3(cosine * scaleX, sine * scaleX, 0.0f, -sine * scaleY, cosine * scaleY, 0.0f, x, y, 1.0f);
}

}  // namespace Engine
