#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace Engine {

/// Lays out the active children of its object in a grid, for lists filled at run time: each
/// child with a RectTransform gets the cell size and its place, `columns` to a row from the top,
/// the rows centred across the object's rect. Runs every frame after the updates.
class GridLayoutGroup final : public Behaviour {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    /// Gaps between columns (x) and rows (y), canvas units.
    glm::vec2 spacing{0.0f, 0.0f};
    int columns = 1;

    void LateUpdate() override;
};

}  // namespace Engine
