/*
 * A switch check raises the static `OnBroken` event, but only once the tap event has set
 * `_active`.
 */
#include "blocks/hazards/red_floor.h"

#include "core/tap_to_start.h"

REGISTER_COMPONENT(RedFloor)

void RedFloor::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &RedFloor::TapToStart_TTS);
}

void RedFloor::CheckSwitchStatus() {
    SwitchObject::CheckSwitchStatus();
    if (!_active) return;
    isBroken = true;
    OnBroken();
}
