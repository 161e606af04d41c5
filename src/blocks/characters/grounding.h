#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

/// Keeps a character standing on a floor, and lets him fall when it goes.
class EnemyDropToFloor final : public Component {
public:
    // One of these is raised in every physics step. Scripts assign them with `Set`.
    Event<> onRaycastHitCallback;
    Event<> onRaycastFailedCallback;

private:
    void PhysicsStep() override;

    LayerMask _floorLayer;
    /// The share of `MAX_ACCELERATION` at which he falls, over the seconds of the fall.
    Curve _curve;
    /// How far he looks down, from one unit above his feet.
    float _distance = 1.2f;
    /// Units a second.
    float MAX_ACCELERATION = 10;
    FIELDS(_floorLayer, _curve, _distance, MAX_ACCELERATION)

    float _curveTime = 0;
};

/// Snaps its object onto the ground along its own down.
class ForceStickOnGround final : public Component {
    void PhysicsStep() override;

    LayerMask _targetLayer;
    FIELDS(_targetLayer)
};

/// Puts the object where a ray from `from` along the object's own down meets the layers, if it does.
void SnapToGround(Ref<SceneObject> object, Vec3 from, LayerMask ground);
