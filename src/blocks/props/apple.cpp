/*
 * Signs up with the barrow and any finder, then drops and scatters when a message comes.
 */
#include "blocks/props/apple.h"

#include "blocks/characters/apple_finder.h"

REGISTER_COMPONENT(Apple)

void Apple::FirstActive() {
    WheelBarrow::Instance()->Register(this);
    if (const auto finder = AppleFinder::Instance()) finder->Register(this);
}

void Apple::CatchMessage(const Data&) {
    const Ref<RigidBody> body = Get<RigidBody>();
    // A kinematic body ignores forces, so this comes before the push.
    body->SetKinematic(false);
    body->AddExplosionForce(10, Object()->Position(), 2);
}
