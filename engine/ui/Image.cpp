/*
 * Builds the triangles of a sprite or plain rectangle and hands them to the render context.
 * BuildMesh works in the unit square, where AddQuad and AddSector cut the filled part, and QuadMap
 * turns each unit point into a position and a texture coordinate together. A partial fill
 * therefore reveals part of the sprite and does not squeeze it. OnDraw then moves the vertices
 * from local units into the canvas's world space.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// Maps points of the unit square (0..1 over the rect) to positions and texture coordinates.
struct QuadMap {
    Rect rect;
    Rect uv;
    Color tint;
    [[nodiscard]] Vertex At(glm::vec2 unit) const {
        // Texture v runs against y: the rect's bottom (unit.y 0) takes uv.yMax(), its top takes
        // uv.y.
        return {{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height},
                {uv.x + unit.x * uv.width, uv.yMax() - unit.y * uv.height},
                tint};
    }
};

void AddQuad(const QuadMap& map, glm::vec2 lo, glm::vec2 hi, std::vector<Vertex>& vertices,
             std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(map.At({lo.x, lo.y}));
    vertices.push_back(map.At({hi.x, lo.y}));
    vertices.push_back(map.At({hi.x, hi.y}));
    vertices.push_back(map.At({lo.x, hi.y}));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

/// The point where a ray from the square's centre at `angle` leaves the unit square.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component stretches the direction until it meets a side: at 45
    // degrees both are about 0.707, which gives the corner (1, 1).
    const float reach = std::max(std::abs(dir.x), std::abs(dir.y));
    return glm::vec2(0.5f) + 0.5f * dir / reach;
}

// Builds a triangle fan about the centre, with an extra edge point at each corner the sweep
// passes; without those the fan would cut the corners off. For amount 0.25 from the bottom,
// clockwise, the stops are 0, 45 and 90 degrees: the points (0.5, 0), (0, 0) and (0, 0.5) make two
// triangles covering a quarter of the square.
void AddSector(const QuadMap& map, float amount, int origin, bool clockwise, std::vector<Vertex>& vertices,
               std::vector<int>& indices) {
    static constexpr float kOriginAngles[] = {-0.5f, 0.0f, 0.5f, 1.0f};  // bottom, right, top, left (x pi)
    const float start = kOriginAngles[std::clamp(origin, 0, 3)] * std::numbers::pi_v<float>;
    const float sweep = amount * kTwoPi;
    const float turn = clockwise ? -1.0f : 1.0f;
    // Distances along the sweep at which the edge passes a corner of the square.
    std::vector<float> stops{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = (0.25f + 0.5f * static_cast<float>(corner)) * std::numbers::pi_v<float>;
        float along = std::fmod((cornerAngle - start) * turn, kTwoPi);
        // fmod keeps the sign of its first argument, so negative distances are brought into one
        // full turn.
        if (along < 0.0f) along += kTwoPi;
        // Strict bounds: the start and the end of the sweep are added separately, and a corner
        // there would make an empty triangle.
        if (along > 0.0f && along < sweep) stops.push_back(along);
    }
    std::sort(stops.begin(), stops.end());
    stops.push_back(sweep);
    const int centre = static_cast<int>(vertices.size());
    vertices.push_back(map.At({0.5f, 0.5f}));
    for (float along : stops) vertices.push_back(map.At(SquareEdge(start + turn * along)));
    for (int i = 1; i < static_cast<int>(stops.size()); ++i) {
        indices.push_back(centre);
        indices.push_back(centre + i);
        indices.push_back(centre + i + 1);
    }
}

}  // namespace

void Image::SetFillAmount(float value) noexcept { fill = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    auto* layout = GetComponent<RectTransform>();
    if (!sprite || !layout) {
        Debug::LogError("Image '" + name() + "': SetNativeSize needs a sprite and a RectTransform");
        return;
    }
    // Fewer pixels per unit make a larger rect: 200 x 100 pixels at 50 per unit give 400 x 200
    // canvas units.
    layout->SetSize(sprite->rect().size() * (Sprite::kDefaultPixelsPerUnit / sprite->pixelsPerUnit()));
}

void Image::BuildMesh(const Rect& rect, Color tint, std::vector<Vertex>& vertices,
                      std::vector<int>& indices) const {
    vertices.clear();
    indices.clear();
    const QuadMap map{rect, sprite ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f}, tint};
    if (type == ImageType::Simple) {
        AddQuad(map, {0.0f, 0.0f}, {1.0f, 1.0f}, vertices, indices);
        return;
    }
    // The lists are already cleared, so a fill of 0 leaves an empty mesh.
    if (fill <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // A fill of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 with fillOrigin 1.
            AddQuad(map, {fillOrigin == 1 ? 1.0f - fill : 0.0f, 0.0f}, {fillOrigin == 1 ? 1.0f : fill, 1.0f},
                    vertices, indices);
            break;
        case FillMethod::Vertical:
            AddQuad(map, {0.0f, fillOrigin == 1 ? 1.0f - fill : 0.0f}, {1.0f, fillOrigin == 1 ? 1.0f : fill},
                    vertices, indices);
            break;
        case FillMethod::Radial360:
            AddSector(map, fill, fillOrigin, fillClockwise, vertices, indices);
            break;
    }
}

void Image::OnDraw(RenderContext& context, const CanvasItem& item) {
    // Kept between calls to reuse their memory; BuildMesh clears them first.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    BuildMesh(item.rect, DrawColor(item), vertices, indices);
    for (Vertex& v : vertices) v.position = RenderContext::Apply(item.localToWorld, v.position);
    context.DrawTriangles(sprite ? sprite->texture().get() : nullptr, vertices, indices);
}

}  // namespace Engine
