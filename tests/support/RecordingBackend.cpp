/*
 * Stores each draw call as its own copy of vertices and indices, and works out area and bounds
 * from those copies when a test asks.
 */
#include "tests/support/RecordingBackend.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Debug.h"

namespace Engine {

float RecordingBackend::DrawCall::Area() const {
    float area = 0.0f;
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
        const glm::vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
        const glm::vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
        // Half the cross product of two edges: (0,0), (4,0), (0,3) gives 12 * 0.5 = 6. The
        // absolute value makes the winding irrelevant, and overlapping triangles count in full
        // each.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Rect RecordingBackend::DrawCall::Bounds() const {
    if (vertices.empty()) return {};
    glm::vec2 lo = vertices.front().position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RecordingBackend::BeginFrame(Color clearColor) {
    // Cleared at the start of a frame and not at its end, so the calls can still be read after
    // EndFrame.
    frame.clear();
    clear = clearColor;
}

void RecordingBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    frame.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

bool RecordingBackend::SaveScreenshot(const std::string& path) {
    Debug::LogError("Cannot save the screenshot '" + path + "': the recording backend keeps no picture");
    return false;
}

}  // namespace Engine
