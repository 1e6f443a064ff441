#pragma once

#include <glm/mat3x3.hpp>

namespace Engine {

/// A placement relative to a parent: translation in skeleton units, rotation in degrees
/// (counter-clockwise), scale factors. Shared by bones (setup and current pose) and attachments.
struct LocalPose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    /// Translation, then rotation, then scale, as one 2D affine matrix (column-major, as glm).
    [[nodiscard]] glm::mat3 Matrix() const noexcept;
};

}  // namespace Engine
