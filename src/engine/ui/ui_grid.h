#pragma once

#include "engine/scene/component.h"

/// Lays its shown children out in rows, left to right and top down: when enabled and when asked.
class UIGrid : public Component {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    void Arrange();

private:
    void Enabled() override { Arrange(); }

    Vec2 _cellSize{100};
    /// 0 for a single row.
    int _columns = 0;
    /// The point of the block of cell centres that lies at the object's position: (0, 1) is the first cell.
    Vec2 _pivot{0.5f};
    FIELDS(_cellSize, _columns, _pivot)
    CALLS(Arrange)
};
