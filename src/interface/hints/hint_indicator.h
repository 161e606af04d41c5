#pragma once

#include "engine/scene/component.h"

/// The parent of a stage's hint markers. It shows them once the hint is bought; scripts reach them by step number.
class HintIndicator final : public Component {
public:
    static inline Event<int> HideAimDelegate;
    static inline Event<int> ShowAimManualDelegate;

    /// The script has reached that step: its markers show now, or as soon as the hint is bought.
    static void ShowAimByIndex(int index) { ShowAimManualDelegate(index); }
    /// Reaches only the markers that have `ShouldRegisterEventHideAim`.
    static void HideAimByIndex(int index) { HideAimDelegate(index); }
    static void DisposeDelegate();

    void ShowHint();
    void HideHint();

private:
    void Enabled() override;
    void Disabled() override { DisposeDelegate(); }

    CALLS(ShowHint, HideHint)
};
