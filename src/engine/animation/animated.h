#pragma once

#include "engine/scene/component.h"

/// A component that plays clips. Each frame, after the tweens, the enabled ones advance in the order of their creation.
class Animated : public Component {
public:
    void Created() override;
    /// `seconds` of game time have passed.
    virtual void Advance(float seconds) = 0;
};
