/*
 * Collapses a target at its touch and settles the win two seconds later, unless a static flag
 * shows that the victim met a killing object by then.
 */
#include "blocks/hazards/axe.h"

#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "blocks/characters/victim.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"

REGISTER_COMPONENT(Axe)

Vec3 Axe::GetWorldPositionOnPlane(Vec2 screenPoint, float z) const {
    return ScreenPointOnPlane(screenPoint, z);
}

void Axe::FirstActive() {
    isEnemyDead = false;
    if (_victim) _victim->onTriggerEnterEvent.Set(this, &Axe::OnVictimTrggerEnter);
}

void Axe::TriggerEnter(Ref<Collider> other) {
    const Ref<Enermy> target = TargetOn(other);
    if (!target) return;
    target->ManualPlaySound();
    target->Collapse();
    // The flag is read only when the delay ends, so a victim hit meanwhile still prevents the win.
    After(2, [target] {
        if (target && !_isVicimDied) target->GameClear(false);
    });
}

void Axe::CollisionEnter(const Collision& hit) {
    DrawBlood<Female>(hit.object);
}

void Axe::CheckSwitchStatus() {
    SwitchObject::CheckSwitchStatus();
    // The exchange lets later status checks through without a second burst.
    if (!std::exchange(_isBroken, true)) BurstOrExplode(Object());
}

void Axe::OnVictimTrggerEnter(Ref<Collider> other, Ref<SceneObject>) {
    if (IsHurtObject(other)) _isVicimDied = true;
}
