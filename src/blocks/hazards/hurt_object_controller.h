#pragma once

#include "engine/scene/component.h"

/// Disarms a killing object when it hits something with "removeHurt" in its name, and unfreezes it when a fragment
/// does.
class HurtObjectController final : public Component {
public:
    bool CanKill = true;
    /// Once disarmed it bursts at once, in place of vanishing a second later.
    bool CanBreak = false;

private:
    FIELDS(CanKill, CanBreak)

    void CollisionEnter(const Collision& hit) override;
};

/// Whether the object is on the plain killing layer, `Layers::HURT_OBJECT`.
bool IsHurtObject(Ref<SceneObject> object);
/// Whether it is on the killing layer that spills blood, `Layers::NEW_HURT_OBJ`.
bool IsBloodyHurtObject(Ref<SceneObject> object);
/// False only for an object whose `HurtObjectController` says so. The layer is not looked at.
bool IsArmed(Ref<SceneObject> object);
