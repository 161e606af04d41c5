/*
 * Applies a chosen treatment to fragments on contact, and a fixed scale to a fragment when it is
 * enabled.
 */
#include "blocks/props/fragment_rules.h"

#include "blocks/actions.h"
#include "stages/numbered/stage43_singleton.h"

REGISTER_COMPONENT(FragmentTrigger)
REGISTER_COMPONENT(FragmentScaleModifier)

void FragmentTrigger::CollisionEnter(const Collision& hit) {
    if (!IsFragment(hit.object)) return;
    if (_handleType == HandleType::Deactive) return Hide(hit.object);
    if (const auto body = hit.object->Get<RigidBody>()) body->SetKinematic(true);
    // Plain SetKinematic ends here and keeps its collider, so other things can still hit the
    // frozen fragment.
    if (_handleType != HandleType::KinematicNDisableCollider) return;
    if (const auto collider = hit.object->Get<Collider>()) collider->SetEnabled(false);
}

void FragmentScaleModifier::Enabled() {
    // Without the singleton the component switches itself off and leaves the scale alone.
    if (!Stage43Singleton::Instance()) return SetEnabled(false);
    Object()->SetLocalScale(Vec3(_desiredValue));
}
