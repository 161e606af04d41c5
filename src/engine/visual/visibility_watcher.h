#pragma once

#include "engine/scene/component.h"

/// Calls `BecameInvisible` on its object's components whenever the object leaves the main camera's view.
/// It needs no renderer.
class VisibilityWatcher final : public Component {
public:
    void LateFrame() override;

private:
    /// Of a ball round the object's origin that holds all of it.
    float _radius = 1;
    POSITIVE_FIELDS(_radius)

    bool _inView = false;
};
