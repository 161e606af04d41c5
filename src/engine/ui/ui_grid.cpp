/*
 * Places the shown children at cell centres so that the pivot of their block falls on the object's
 * own origin.
 */
#include "engine/ui/ui_grid.h"

void UIGrid::Arrange() {
    std::vector<Ref<SceneObject>> cells = Object()->Children();
    std::erase_if(cells, [](Ref<SceneObject> child) { return !child->IsShown() || child->IsDoomed(); });
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;
    const int columns = _columns > 0 ? std::min(_columns, count) : count;
    const int rows = (count + columns - 1) / columns;
    // Five cells in 3 columns make 2 rows; with pivot (0.5, 0.5) the first lies at (-1, 0.5) cells
    // and the fifth at (0, -0.5).
    const Vec2 first = Vec2(-_pivot.x, 1 - _pivot.y) * Vec2(columns - 1, rows - 1);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        cells[i]->SetLocalPosition({(first + Vec2(i % columns, -row)) * _cellSize, 0});
    }
}

REGISTER_COMPONENT(UIGrid)
