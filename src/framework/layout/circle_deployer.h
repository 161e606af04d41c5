#pragma once

#include "engine/scene/component.h"

/// Places its children on a circle in the order of their names, clockwise from the top: when created and when asked.
class CircleDeployer final : public Component {
public:
    void Deploy();

    void Created() override { Deploy(); }

private:
    float _radius = 0;
    FIELDS(_radius)
    CALLS(Deploy)
};
