/*
 * Starts the walking animation at the tap to start and, once the barrow breaks, swaps the path for
 * a straight run to the end point.
 */
#include "blocks/characters/farmer.h"

#include "blocks/characters/grounding.h"
#include "core/tap_to_start.h"
#include "engine/tween/preset_tween.h"

REGISTER_COMPONENT(Farmer)

void Farmer::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &Farmer::Activate);
}

void Farmer::OnBarrowHasBeenBroken() {
    // The path must stop first, or it would go on moving him against the run.
    if (const auto path = Get<PathTween>()) path->Kill();
    // He may be destroyed during the delay, so the callback checks its reference.
    const auto runAway = [self = Ref(this)] {
        if (self) self->RunAway();
    };
    Tween().DelayedCall(0.3f, runAway).Unscaled();
}

void Farmer::SetGrounded(bool grounded) {
    if (const auto grounding = Get<ForceStickOnGround>()) grounding->SetEnabled(grounded);
}

void Farmer::RunAway() {
    SetGrounded(true);
    Object()->LookAt(_endPoint->Position());
    Tween().Move(Object(), _endPoint->Position(), 2);
    RunAnimation();
}
