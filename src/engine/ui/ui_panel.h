#pragma once

#include "engine/ui/ui_widget.h"

/// Draws nothing itself: fades its descendants as a group, and can cut them off at its edges.
class UIPanel : public UIWidget {
public:
    bool Clips() const { return _clip; }

private:
    bool _clip = false;
    FIELDS(_clip)
};
