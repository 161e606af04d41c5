#pragma once

#include "engine/scene/component.h"

/// Places its children in rows: when created and when asked. *Previous* is the way along a row, and *next* the way
/// from row to row.
class GridDeployer final : public Component {
public:
    enum class Dimension { x, y, z };
    /// Whether the children are centred on the object or start at it.
    enum class PivotType { Center, First };

    void Deploy();

    void SetPreviousPivot(PivotType pivot) { _previousPivot = pivot; }
    void SetNextPivot(PivotType pivot) { _nextPivot = pivot; }
    void SetLimit(int limit) { _limit = limit; }
    /// The distance between items, and between rows.
    Vec2 Space() const { return {_previousSpace, _nextSpace}; }
    void SetSpace(Vec2 space);

    void Created() override;

private:
    Dimension _previousDimension = Dimension::x;
    Dimension _nextDimension = Dimension::y;
    PivotType _previousPivot = PivotType::Center;
    PivotType _nextPivot = PivotType::Center;
    float _previousSpace = 1;
    float _nextSpace = 1;
    /// Items in a row; 0 for a single row.
    int _limit = 0;
    FIELDS(_previousDimension, _nextDimension, _previousPivot, _nextPivot, _previousSpace, _nextSpace, _limit)
    CALLS(Deploy)
};
