#pragma once

#include "blocks/characters/character.h"

/// A person to protect, who freezes and bleeds at every contact with either killing layer, armed or not.
class AllyHuman final : public Character {
public:
    Event<> Dead;

private:
    void TriggerEnter(Ref<Collider> other) override;
};
