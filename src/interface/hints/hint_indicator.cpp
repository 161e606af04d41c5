/*
 * Hides the markers below it when enabled, and shows them when `UIManager` raises its event.
 */
#include "interface/hints/hint_indicator.h"

#include "interface/hints/hint_aim.h"
#include "interface/hud/ui_manager.h"

void HintIndicator::DisposeDelegate() {
    // The events are static, so clearing them affects markers under any indicator.
    HideAimDelegate.Clear();
    ShowAimManualDelegate.Clear();
}

void HintIndicator::Enabled() {
    ListenWhileEnabled(UIManager::HintIndicatorShow, &HintIndicator::ShowHint);
    HideHint();
}

void HintIndicator::ShowHint() {
    for (const Ref<HintAim> aim : Object()->GetAllInChildren<HintAim>()) {
        // `ShowAim` skips a marker that waits for its step, which reads this flag when the step
        // comes.
        aim->SetIsShowHintPress(true);
        aim->ShowAim();
    }
}

void HintIndicator::HideHint() {
    for (const Ref<HintAim> aim : Object()->GetAllInChildren<HintAim>()) aim->HideAim();
}

REGISTER_COMPONENT(HintIndicator)
