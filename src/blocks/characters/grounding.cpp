/*
 * Casts a ray down in each physics step and places the object by the hit: without one, the first
 * component falls by a curve and the other stays put.
 */
#include "blocks/characters/grounding.h"

#include "engine/physics/physics.h"

REGISTER_COMPONENT(EnemyDropToFloor)
REGISTER_COMPONENT(ForceStickOnGround)

void EnemyDropToFloor::PhysicsStep() {
    constexpr float kSinkDepth = 0.05f;
    // At the default 1.2 the ray ends 0.2 below his feet.
    const auto floor = Physics::Raycast({Object()->Position() + kUp, -kUp}, _distance, _floorLayer);
    (floor ? onRaycastHitCallback : onRaycastFailedCallback)();

    Vec3 feet = Object()->Position();
    if (floor) {
        _curveTime = 0;
        feet.y = floor->point.y - kSinkDepth;
    } else {
        _curveTime += Time::Delta();
        // The curve gives a speed: at 0.5 with a maximum of 10 he drops 5 units a second.
        feet.y -= Time::Delta() * _curve.Evaluate(_curveTime) * MAX_ACCELERATION;
    }
    Object()->SetPosition(feet);
}

void ForceStickOnGround::PhysicsStep() {
    SnapToGround(Object(), Object()->Position() + Object()->Up(), _targetLayer);
}

void SnapToGround(Ref<SceneObject> object, Vec3 from, LayerMask ground) {
    if (const auto hit = Physics::Raycast({from, -object->Up()}, 1000, ground)) object->SetPosition(hit->point);
}
