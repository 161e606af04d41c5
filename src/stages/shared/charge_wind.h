#pragma once

#include "blocks/switches/switch_object.h"
#include "core/tap_to_start.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

/// The wind of a fan, on a trigger zone: once play has begun, and while it blows, it speeds up every charge in it
/// (whatever has "tnt" in its name) along the charge's own x, by `_velocity` each physics step. A lever, where it has
/// one, swaps it on and off at each of its events, whichever way the lever went.
class ChargeWind : public Component {
    float _velocity = -1;
    Ref<SwitchObject> _lever;
    bool _isOn = true;
    FIELDS(_velocity, _lever, _isOn)
    OPTIONAL_FIELDS(_lever)

    bool _isStartStage = false;

    void Enabled() override {
        if (_lever) ListenWhileEnabled(_lever->SwitchEvent, &ChargeWind::Lever_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &ChargeWind::StartStage);
    }

    void StartStage() { _isStartStage = true; }
    void Lever_SwitchEvent() { _isOn = !_isOn; }

    void TriggerEnter(Ref<Collider> other) override { Blow(other); }
    void TriggerStay(Ref<Collider> other) override { Blow(other); }

    void Blow(Ref<Collider> other) {
        if (!_isStartStage || !_isOn || !other->Object()->NameContains("tnt")) return;
        if (const Ref<RigidBody> body = other->Object()->Get<RigidBody>()) {
            body->AddForce(other->Object()->Right() * _velocity, Push::VelocityChange);
        }
    }
};
