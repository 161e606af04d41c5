/*
 * Places the children in a grid by their index, along one axis within a row and along another from
 * row to row. Created first makes sure that the two axes differ, since otherwise all rows would
 * lie on one line.
 */
#include "framework/layout/grid_deployer.h"

REGISTER_COMPONENT(GridDeployer)

namespace {

float OffsetOf(int index, int count, float space, GridDeployer::PivotType pivot) {
    // Three centred items 2 apart stand at -2, 0 and 2.
    const float start = pivot == GridDeployer::PivotType::Center ? -0.5f * space * static_cast<float>(count - 1) : 0;
    return start + static_cast<float>(index) * space;
}

Vec3 Along(GridDeployer::Dimension dimension) {
    using enum GridDeployer::Dimension;
    return dimension == x ? kRight : dimension == y ? kUp : kForward;
}

}  // namespace

void GridDeployer::Created() {
    if (_nextDimension == _previousDimension) {
        _nextDimension = _previousDimension == Dimension::x ? Dimension::y : Dimension::x;
    }
    Deploy();
}

void GridDeployer::SetSpace(Vec2 space) {
    _previousSpace = space.x;
    _nextSpace = space.y;
}

void GridDeployer::Deploy() {
    const int count = Object()->ChildCount();
    if (count == 0) return;
    const int columns = _limit > 0 ? std::min(_limit, count) : count;
    // Rounds up, so that a part-filled row counts: 7 items in rows of 3 give 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        // Uses the full row length even for a short last row, so that its items stay in line with
        // the columns above.
        const float inRow = OffsetOf(index % columns, columns, _previousSpace, _previousPivot);
        const float ofRow = OffsetOf(index / columns, rows, _nextSpace, _nextPivot);
        Object()->Child(index)->SetLocalPosition(Along(_previousDimension) * inRow + Along(_nextDimension) * ofRow);
    }
}
