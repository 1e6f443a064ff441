/*
 * Places active children that have a RectTransform into centred rows, counting only those, so
 * skipped children leave no gap.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void GridLayoutGroup::LateUpdate() {
    const int perRow = std::max(columns, 1);
    const auto* own = GetComponent<RectTransform>();
    const float width = own ? own->size().x : 0.0f;
    const float rowWidth =
        static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
    // With 3 columns, cells of 100, gaps of 10 and a width of 400, rowWidth is 320 and left is 40;
    // index 4 (column 1, row 1) is then centred at (200, -160).
    const float left = 0.5f * (width - rowWidth);
    int index = 0;
    Transform* node = transform();
    for (int i = 0; i < node->childCount(); ++i) {
        GameObject* child = node->GetChild(i)->gameObject();
        auto* layout = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !layout) continue;
        const int column = index % perRow;
        const int row = index / perRow;
        ++index;
        // Anchored to the parent's top-left corner, so y offsets below are negative.
        layout->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        layout->pivot = {0.5f, 0.5f};
        layout->SetSize(cellSize);
        layout->SetAnchoredPosition(
            {left + static_cast<float>(column) * (cellSize.x + spacing.x) + 0.5f * cellSize.x,
             -(static_cast<float>(row) * (cellSize.y + spacing.y) + 0.5f * cellSize.y)});
    }
}

}  // namespace Engine
