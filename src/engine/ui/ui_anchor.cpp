/*
 * Places the object relative to the middle of the layout, and does so again whenever the side or
 * offset changes.
 */
#include "engine/ui/ui_anchor.h"

#include "engine/ui/ui_root.h"

void UIAnchor::SetPixelOffset(Vec2 offset) {
    _pixelOffset = offset;
    Apply();
}

void UIAnchor::SetSide(Side side) {
    _side = side;
    Apply();
}

void UIAnchor::Apply() {
    // Relies on the order of Side, three to a row from the bottom left: TopRight is 8, giving
    // column 1 and row 1.
    const int column = static_cast<int>(_side) % 3 - 1;
    const int row = static_cast<int>(_side) / 3 - 1;
    Object()->SetLocalPosition({Vec2(column, row) * UIRoot::LayoutSize() / 2.0f + _pixelOffset, 0});
}

REGISTER_COMPONENT(UIAnchor)
