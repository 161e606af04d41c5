#pragma once

#include "blocks/characters/character.h"

/// A person whose death loses the stage only if nothing else has ended it within 2 s.
class Bystander : public Character {
public:
    void GameOver();

private:
    CALLS(GameOver)
};

/// A bystander whom the plain killing layer kills, armed or not.
class Victim final : public Bystander {
    void FirstActive() override { ShowIdlePose(); }
    void TriggerEnter(Ref<Collider> other) override;
};

/// The bystander of the axe stages.
class Female final : public Bystander {
public:
    static inline bool isDead = false;
    /// How many more hits of an `Axe` draw blood.
    float BloodNumber = 0;

private:
    FIELDS(BloodNumber)

    void FirstActive() override { isDead = false; }
    void TriggerEnter(Ref<Collider> other) override;
};
