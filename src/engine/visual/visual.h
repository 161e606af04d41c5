#pragma once

#include "engine/scene/component.h"

struct DrawList;

/// A component that shows something in the world while it is live. Drawing never feeds back into the game.
class Visual : public Component {
public:
    virtual void Draw(DrawList& list) const = 0;
};
