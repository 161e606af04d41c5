/*
 * A press reports to analytics, raises the static event, then empties its listeners; being
 * disabled empties them too.
 */
#include "core/tap_to_start.h"

#include "framework/native/common_native_manager.h"

REGISTER_COMPONENT(TapToStart)

void TapToStart::OnPress(bool pressed) {
    if (pressed) HideTapToStart();
}

void TapToStart::HideTapToStart() {
    CommonNativeManager::Instance()->ReportAnalytic("GamePlayCount");
    TapOnObj();
    TapOnObj.Clear();
}

void TapToStart::Disabled() {
    TapOnObj.Clear();
}
