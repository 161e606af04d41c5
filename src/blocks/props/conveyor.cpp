#include "blocks/props/conveyor.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(Conveyor)

void Conveyor::Rotate(bool toLeft, bool isStay) {
    IsToLeft = toLeft;
    if (!RotationBarParent) return;
    for (const Ref<SceneObject> roller : RotationBarParent->Children()) {
        Tween().Kill(TransformOf(roller));
        if (isStay) continue;
        const Vec3 turned = roller->LocalAngles() + Vec3(0, 0, toLeft ? 360 : -360);
        Tween().LocalRotate(roller, turned, 2, Turn::Full).Linear().Looped(kEndless);
    }
}

void Conveyor::FirstActive() {
    if (RollSpeed > 0) Rotate(IsToLeft, false);
}

void Conveyor::TriggerStay(Ref<Collider> other) {
    const Ref<SceneObject> load = other;
    if (!load->NameContains(NameAffect)) return;
    load->SetLocalPosition(load->LocalPosition() + kRight * Time::Delta() * (IsToLeft ? -RollSpeed : RollSpeed));
}
