#pragma once

#include "engine/scene/component.h"

/// Keeps its object at an edge or corner of the screen. The parent is taken to lie in the middle of the screen.
class UIAnchor : public Component {
public:
    enum class Side { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

    /// In layout units.
    Vec2 PixelOffset() const { return _pixelOffset; }
    void SetPixelOffset(Vec2 offset);
    void SetSide(Side side);
    void Apply();

private:
    void Enabled() override { Apply(); }

    Side _side = Side::Centre;
    Vec2 _pixelOffset{};
    FIELDS(_side, _pixelOffset)
};
