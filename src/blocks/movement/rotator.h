#pragma once

#include "engine/scene/component.h"

/// Spins its object about its own axes by `direction` times `speed` degrees a second.
class Rotator final : public Component {
public:
    Vec3 direction{};
    float speed = 0;

private:
    FIELDS(direction, speed)

    void Frame() override;
};
