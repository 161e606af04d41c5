#pragma once

#include "stages/script.h"

/// A character whom any killing object ends, armed or not, with blood at his hip: the target's death wins the stage,
/// that of someone to protect loses it, both 2 s later.
template <bool IsTarget>
class BleedingEnd : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        AnimatorSelf()->SetEnabled(false);
        SpillBloodAtHip(Object());
        if constexpr (IsTarget) {
            GameClear(false);
        } else {
            GameOver(false);
        }
    }
};
