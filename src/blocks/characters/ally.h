#pragma once

#include "blocks/characters/character.h"

/// A person to protect, who falls as a ragdoll. Only the plain killing layer harms him.
class Ally final : public Character {
public:
    /// Any ally died.
    static inline Event<> Dead;
    Event<> OnDead;
    /// How many more hits of an `AllyHurtObject` draw blood.
    int BloodNumber = 1;

    void GameOver();
    /// Collapses, and dies by `GameOver` 1.2 s later.
    void DeadAnimation();

private:
    FIELDS(BloodNumber)
    CALLS(GameOver, DeadAnimation)

    void FirstActive() override;
    void TriggerEnter(Ref<Collider> other) override;
};
