#include "blocks/props/wheel_barrow.h"

#include "core/tap_to_start.h"

REGISTER_COMPONENT(WheelBarrow)

void WheelBarrow::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &WheelBarrow::Active);
}

void WheelBarrow::Destroyed() {
    if (!_active) return;
    // This also runs when the stage is unloaded, with everything around it going too.
    if (IsActive(_farmer)) _farmer->OnBarrowHasBeenBroken();
    for (const Ref<IListener> listener : _registers) {
        if (IsActive(listener)) listener->CatchMessage({});
    }
}
