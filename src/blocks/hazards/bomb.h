#pragma once

#include "engine/scene/component.h"

/// Explodes when it hits a character, or something with "ExploseBomb" (harmlessly) or "Explose_Dead" in its name.
class Bomb final : public Component {
public:
    /// Tells whether it hit a floor. The bomb is still there.
    Event<bool> ExploseBomb;

private:
    void CollisionEnter(const Collision& hit) override;
    /// With no radius the blast is only for show.
    void Explode(std::optional<float> deadlyRadius, bool onFloor);
};
