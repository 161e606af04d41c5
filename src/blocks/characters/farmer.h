#pragma once

#include "blocks/characters/character.h"

/// Walks behind his wheelbarrow along a `PathTween`, and runs off when it breaks.
class Farmer final : public Character {
public:
    void OnBarrowHasBeenBroken();
    // His pace is that of his path, so these change nothing.
    void StopMoving() {}
    void IncreaseSpeed() {}

private:
    void Enabled() override;
    void FirstActive() override { SetGrounded(false); }
    void Activate() { WalkStaticAnimation(); }
    void SetGrounded(bool grounded);
    void RunAway();

    Ref<SceneObject> _endPoint;
    FIELDS(_endPoint)
    CALLS(OnBarrowHasBeenBroken, StopMoving, IncreaseSpeed)
};
