/*
 * Freezes the configured _fakeBody, not the collider that entered, before listeners hear which
 * zone was reached.
 */
#include "stages/shared/fake_drop_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(FakeDropTrigger92)

void FakeDropTrigger92::TriggerEnter(Ref<Collider> other) {
    if (!other->Object()->NameContains("FakePlayer")) return;
    _fakeBody->SetKinematic(true);
    OnEnemyDrop(isLeft);
}
