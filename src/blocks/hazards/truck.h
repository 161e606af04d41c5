#pragma once

#include "engine/scene/component.h"

/// Drives along +x until it touches something tagged "Barrier", and knocks targets out of its way.
class Truck final : public Component {
public:
    bool canMove = false;
    float moveSpeed = 3;

private:
    FIELDS(moveSpeed)

    void Enabled() override { canMove = true; }
    void Frame() override;
    void TriggerEnter(Ref<Collider> other) override;
};

/// Lets its truck race off when it is destroyed.
class Barrier final : public Component {
    void Destroyed() override;

    Ref<Truck> truck;
    FIELDS(truck)
};
