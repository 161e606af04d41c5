#pragma once

#include "stages/script.h"

/// Someone to protect on a lift. An armed killing object brings him down; any killing object draws his blood.
class LiftedFriend : public Enermy {
public:
    /// Falls limp, and the stage is lost. Raises no event and makes no cry.
    void Fail() {
        GoLimp();
        LoseAfter(this, kEndDelay);
    }

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !CanDie()) return;
        if (IsArmed(other)) Fail();
        SpillBloodAtHip(Object());
    }
};
