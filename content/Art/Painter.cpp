/*
 * Rasterises shapes described as signed distances. The factories capture their geometry in a
 * distance function and add a bounding box; Cover walks the pixels of that box, turns each
 * distance into coverage and lets Pixmap::Blend lay the colour on. Fill and Stroke differ only in
 * their margin and coverage formula. Calls paint straight into the caller's pixmap, so later ones
 * lie over earlier ones, and the pixmap must outlive the Painter.
 */
#include "content/Art/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Content::Art {

void Painter::Cover(const Shape& shape, float margin, const Paint& paint,
                    const std::function<float(float)>& coverage) {
    // The box is grown by the margin and clamped to the pixmap, so shapes may hang over its edge.
    // x1 and y1 are exclusive: a box from 362 to 398 with margin 1 gives columns 361 to 399.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y - margin)));
    const int x1 = std::min(pixmap.width(), static_cast<int>(std::ceil(shape.max.x + margin)) + 1);
    const int y1 = std::min(pixmap.height(), static_cast<int>(std::ceil(shape.max.y + margin)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float c = coverage(shape.distance(p));
            if (c > 0.0f) pixmap.Blend(x, y, paint(p), c);
        }
}

void Painter::Fill(const Shape& shape, Rgba colour) {
    Fill(shape, [colour](glm::vec2) { return colour; });
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    // Coverage runs from 1 half a pixel inside the edge to 0 half a pixel outside.
    Cover(shape, 1.0f, paint, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void Painter::Stroke(const Shape& shape, float thickness, Rgba colour) {
    const float half = thickness * 0.5f;
    // Taking |d| folds both sides of the edge together. With thickness 6, coverage is 1 up to 2.5
    // pixels from the edge, 0.5 at 3 and 0 at 3.5, which the margin of 4 still takes in.
    Cover(
        shape, half + 1.0f, [colour](glm::vec2) { return colour; },
        [half](float d) { return std::clamp(0.5f - (std::abs(d) - half), 0.0f, 1.0f); });
}

void Painter::FillOutlined(const Shape& shape, Rgba fill, Rgba outline, float thickness) {
    Fill(shape, fill);
    Stroke(shape, thickness, outline);
}

Shape Painter::Circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius};
}

Shape Painter::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // Distance scaled from the unit circle: exact enough for the soft shapes it draws.
    return {[=](glm::vec2 p) {
                const glm::vec2 q = (p - centre) / radii;
                return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
            },
            centre - radii, centre + radii};
}

Shape Painter::RoundRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    return {[=](glm::vec2 p) {
                const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
                return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
                       radius;
            },
            min, max};
}

Shape Painter::Polygon(std::vector<glm::vec2> points) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 point : points) {
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    auto distance = [pts = std::move(points)](glm::vec2 p) {
        float best = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const glm::vec2 a = pts[j], b = pts[i];
            const glm::vec2 e = b - a, w = p - a;
            // The floor on the squared length keeps a repeated point from dividing by zero; t is
            // then 0.
            const float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, glm::length(w - e * t));
            // Even-odd test: each edge crossed by a ray towards +x flips the flag. The first
            // condition also rules out horizontal edges, so the division is never by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
    return {distance, lo, hi};
}

Shape Painter::Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    auto distance = [=](glm::vec2 p) {
        const glm::vec2 e = b - a, w = p - a;
        const float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
        return glm::length(w - e * t) - halfWidth;
    };
    return {distance, glm::min(a, b) - halfWidth, glm::max(a, b) + halfWidth};
}

Shape Painter::Union(Shape a, Shape b) {
    return {[=](glm::vec2 p) { return std::min(a.distance(p), b.distance(p)); }, glm::min(a.min, b.min),
            glm::max(a.max, b.max)};
}

Shape Painter::Subtract(Shape a, Shape b) {
    // The negated distance keeps what lies outside b. Zero falls on both edges, so a Stroke also
    // outlines the hole.
    return {[=](glm::vec2 p) { return std::max(a.distance(p), -b.distance(p)); }, a.min, a.max};
}

Painter::Paint Painter::Vertical(float top, float bottom, Rgba topColour, Rgba bottomColour) {
    return
        [=](glm::vec2 p) { return Mix(topColour, bottomColour, (p.y - top) / std::max(bottom - top, 1.0f)); };
}

Painter::Paint Painter::Radial(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](glm::vec2 p) { return Mix(inner, outer, glm::length(p - centre) / std::max(radius, 1.0f)); };
}

}  // namespace Content::Art
