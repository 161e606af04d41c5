#pragma once

#include "engine/scene/component.h"

/// The top of an interface: only what lies below one is drawn and takes presses, parents before children.
/// It scales its object so that 750 x 1334 layout units fit the screen, with (0, 0) in the middle.
class UIRoot : public Component {
public:
    /// The screen in layout units: 1000 x 1334 at 3:4, 750 x 1750 at 9:21.
    static Vec2 LayoutSize();
    static float PixelsPerUnit();

    /// A root of greater depth lies on top; of equal ones, the newer.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    void FitToScreen();

private:
    void Created() override { FitToScreen(); }
    void Enabled() override;
    void Disabled() override;

    int _depth = 0;
    FIELDS(_depth)
};
