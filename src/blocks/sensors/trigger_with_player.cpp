/*
 * Passes the player's entries and exits on to listeners. An entry then also runs the zone's own
 * action.
 */
#include "blocks/sensors/trigger_with_player.h"

#include "blocks/switches/switch_object.h"
#include "engine/physics/collider.h"
#include "framework/names.h"

REGISTER_COMPONENT(TriggerWithPlayer)

void TriggerWithPlayer::CheckActive() {
    // The zone hides even when no body is assigned, but a missing door, or one without a switch,
    // leaves it showing.
    if (activeType == ActiveType::ActiveBody) {
        if (_activeBody) _activeBody->SetKinematic(false);
        Hide(Object());
    } else if (activeType == ActiveType::CloseDoor && Door && Door->Get<SwitchObject>()) {
        Door->Get<SwitchObject>()->DoorRotateBack();
        Hide(Object());
    }
}

void TriggerWithPlayer::TriggerEnter(Ref<Collider> other) {
    if (other->Object()->Tag() != Tags::PLAYER) return;
    TriggerPlayer(true, other);
    CheckActive();
}

void TriggerWithPlayer::TriggerExit(Ref<Collider> other) {
    if (other->Object()->Tag() == Tags::PLAYER) TriggerPlayer(false, other);
}
