#include "stages/shared/plain_target.h"

#include "blocks/actions.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "stages/underscore/stage_46.h"

void PlainTarget::FirstActive() {
    ShowIdlePose();
    PlaceMarker();
}

bool PlainTarget::IsStruckBy(Ref<Collider> other) const {
    return IsHurtObject(other) && (Stage_46::Instance() || IsAlive());
}

void PlainTarget::GameOver() {
    FreezePose();
    LoseAfter(this, kEndDelay);
}

void PlainTarget::DeadAnimation() {
    CollapseThen([this] { GameClear(); });
}
