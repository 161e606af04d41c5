#pragma once

#include "core/singleton.h"
#include "engine/physics/rigid_body.h"

/// A spring under a breakable floor. A patrolling target who falls on it is thrown straight up, once.
class BadSpring final : public Singleton<BadSpring> {
    void FirstActive() override;
    void Frame() override;
    void TriggerEnter(Ref<Collider> other) override;

    void OnRedFloorBroken();
    void OnRayCastFail();
    void Bounce(Ref<RigidBody> body);
    void PushCharacter(Ref<RigidBody> body);
    void SetTargetAnimated(bool animated);

    /// Must be named "Character", with a dynamic body that has no gravity yet.
    Ref<SceneObject> _targetCharacter;
    /// The coil, squashed along its y.
    Ref<SceneObject> _spring;
    /// The height at which a caught character is held.
    Ref<SceneObject> _standPoint;
    /// Where this object dips to.
    Ref<SceneObject> _targetPoint;
    /// Where the falling character is pushed towards the spring.
    Ref<SceneObject> _characterForcePoint;
    FIELDS(_targetCharacter, _spring, _standPoint, _targetPoint, _characterForcePoint)

    Vec3 _startLeverPosition{};
    Vec3 _startSpringScale{};
    bool _isCharacterAttached = false;
    bool _isCharacterFallen = false;
    bool _active = true;
};
