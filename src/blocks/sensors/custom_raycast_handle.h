#pragma once

#include "engine/physics/collider.h"

/// Watches along its object's forward axis, and reports in every frame. Scripts assign the handlers with `Set`.
class CustomRaycastHandle final : public Component {
public:
    /// The ray met one of the listed objects. The scene object is the sensor's own.
    Event<RayHit, Ref<SceneObject>> onRaycastHit;
    /// It met nothing at all.
    Event<Ref<SceneObject>> onRaycastFailed;

private:
    void Frame() override;

    List<Ref<SceneObject>> _targetObjectList;
    LayerMask _targetLayer;
    float _distance = 0;
    FIELDS(_targetObjectList, _targetLayer, _distance)
};
