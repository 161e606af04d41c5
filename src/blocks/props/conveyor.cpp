#include "blocks/props/conveyor.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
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
    const float speed = IsToLeft ? -RollSpeed : RollSpeed;
    // A loose body is carried at the belt's speed, so that whatever stands in its way stops it, rather than the belt
    // pressing it into the obstacle.
    const Ref<RigidBody> body = other->Body();
    if (body && !body->IsKinematic() && body->Object() == load) {
        Vec3 velocity = body->Velocity();
        velocity.x = speed;
        body->SetVelocity(velocity);
        return;
    }
    load->SetLocalPosition(load->LocalPosition() + kRight * Time::Delta() * speed);
}
