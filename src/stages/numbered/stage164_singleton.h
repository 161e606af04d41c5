#pragma once

#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "core/singleton.h"
#include "engine/physics/rigid_body.h"

/// A switch slides the stone's rope pin over the first target; a shot at the rope lets the stone fall on him, and his
/// body knocks the second one aside onto a killer. While it is there, targets keep their bodies as the template has
/// them, so that their ragdolls can meet.
class Stage164Singleton final : public Singleton<Stage164Singleton> {
    Ref<TouchableObject> _switcher;
    Ref<SwitchObject> _fakeRope;
    Ref<SceneObject> _ropePin;
    Ref<CustomCollisionHandle> _enemy1;
    Ref<CustomCollisionHandle> _enemy2;
    Ref<CustomCollisionHandle> _stone;
    FIELDS(_switcher, _fakeRope, _ropePin, _enemy1, _enemy2, _stone)

    Ref<RigidBody> _stoneRB;
    bool _isEnemy1Died = false;
    bool _isEnemy2Died = false;
    bool _ropeBroken = false;

    void FirstActive() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void OnCutRope() { _ropeBroken = true; }
    void OnSwitcherTouched();
    void OnStoneCollisionEenter(Collision other, Ref<SceneObject>);
    void OnEnemy1TriggerEnter(Ref<Collider> other, Ref<SceneObject>);
    void OnEnemy2TriggerEnter(Ref<Collider> other, Ref<SceneObject>);
};
