#pragma once

#include "stages/script.h"

/// A trigger that holds the barrel which comes into it, and tells that it is there: a hole bridged, a way blocked.
class CheckBarrelDrop103 final : public Component {
public:
    bool IsFilled = false;

private:
    Ref<RigidBody> _barrel;
    /// Also switches off the barrel's collider when it arrives.
    bool _isDisableBox = false;
    FIELDS(_barrel, _isDisableBox)

    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object()->NameContains("barrel")) return;
        if (_isDisableBox) _barrel->Object()->Get<Collider>()->SetEnabled(false);
        _barrel->SetKinematic(true);
        IsFilled = true;
    }
};
