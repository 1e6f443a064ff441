#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "content/Art/Pixmap.h"

namespace Content::Art {

/// A region to paint: a signed distance in pixels (negative inside) and the box it lies in, so
/// painting touches only the pixels near the shape.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

/// Draws anti-aliased shapes into a Pixmap. Every shape can be filled, outlined or filled with a
/// gradient the same way.
class Painter {
public:
    /// The colour of a fill at a point (for gradients).
    using Paint = std::function<Rgba(glm::vec2)>;

    explicit Painter(Pixmap& target) : pixmap(target) {}

    void Fill(const Shape& shape, Rgba colour);
    void Fill(const Shape& shape, const Paint& paint);
    /// Outlines the shape's edge with a band `thickness` pixels wide, centred on the edge.
    void Stroke(const Shape& shape, float thickness, Rgba colour);
    /// Fill then an outline: the usual look of the game's pictures.
    void FillOutlined(const Shape& shape, Rgba fill, Rgba outline, float thickness);

    // Shapes, in pixel coordinates of the pixmap (y grows downwards).
    static Shape Circle(glm::vec2 centre, float radius);
    static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
    static Shape RoundRect(glm::vec2 min, glm::vec2 max, float radius);
    static Shape Polygon(std::vector<glm::vec2> points);
    static Shape Segment(glm::vec2 a, glm::vec2 b, float halfWidth);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);

    // Paints.
    static Paint Vertical(float top, float bottom, Rgba topColour, Rgba bottomColour);
    static Paint Radial(glm::vec2 centre, float radius, Rgba inner, Rgba outer);

private:
    void Cover(const Shape& shape, float margin, const Paint& paint,
               const std::function<float(float)>& coverage);
    Pixmap& pixmap;
};

}  // namespace Content::Art
