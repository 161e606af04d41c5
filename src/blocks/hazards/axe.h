#pragma once

#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/switch_object.h"

/// Bursts when shot. A target that touches it dies, and wins the stage unless the victim was hit too.
class Axe final : public SwitchObject {
public:
    /// While it is set, a `Female` survives her wounds.
    static inline bool isEnemyDead = false;

    Vec3 GetWorldPositionOnPlane(Vec2 screenPoint, float z) const;

private:
    void FirstActive() override;
    void Disabled() override { _isVicimDied = false; }
    void TriggerEnter(Ref<Collider> other) override;
    void CollisionEnter(const Collision& hit) override;
    void CheckSwitchStatus() override;
    void OnVictimTrggerEnter(Ref<Collider> other, Ref<SceneObject> victim);

    /// Shared, since a sensor tells only the last axe that asked.
    static inline bool _isVicimDied = false;

    int index = 0;
    List<Ref<Collider>> _collider;
    /// A sensor on the person to protect.
    Ref<CustomCollisionHandle> _victim;
    bool active = false;
    FIELDS(index, _collider, active)
    OPTIONAL_FIELDS(_victim)

    bool _isBroken = false;
};
