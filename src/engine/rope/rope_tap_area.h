#pragma once

#include "engine/physics/collider.h"

/// Lets rays hit the rope above it, generously. It touches nothing.
/// A hit counts as lying at the depth of the rope itself, so a load or a lever that is hit squarely comes first.
class RopeTapArea final : public Collider {
public:
    RopeTapArea() { SetTrigger(true); }

    Bounds WorldBounds() const override;
    std::optional<Meeting> Meet(const Ray& ray, float length) const override;

private:
    FittedShape Fit(Vec3 scale) const override;
    bool MakesContacts() const override { return false; }

    /// In the world, whatever the scale.
    float _radius = 0.6f;
    POSITIVE_FIELDS(_radius)
};
