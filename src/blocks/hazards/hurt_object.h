#pragma once

#include "engine/scene/component.h"

/// Makes a target bleed where this hits it, while its `BloodNumber` lasts. What kills is the layer, not this.
class HurtObject : public Component {
protected:
    void CollisionEnter(const Collision& hit) override;
};

/// The same for an `Ally`.
class AllyHurtObject final : public Component {
    void CollisionEnter(const Collision& hit) override;
};
