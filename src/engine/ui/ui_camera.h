#pragma once

#include "engine/scene/component.h"

/// Converts between screen points and the world positions of interface elements. The interface has a space of its
/// own, whose origin is the middle of the screen.
class UICamera : public Component {
public:
    /// World units from the bottom of the screen to its top.
    static constexpr float kWorldHeight = 2;

    static Vec3 ScreenToWorld(Vec2 point);
    static Vec2 WorldToScreen(Vec3 position);
};
