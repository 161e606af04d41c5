#pragma once

#include "blocks/switches/switch_object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

/// One hint marker, over something that is to be tapped. It is hidden by scaling it to nothing.
class HintAim final : public Component {
public:
    /// Shows a marker that waits for no step.
    void ShowAim();
    void ShowAimManual(int index);
    /// Shows it whatever its step and its switch, if the hint was bought.
    void ForceShowAim();
    void HideAim();
    void HideAimByIndex(int index);
    /// Does not subscribe to the switch.
    void SetTarget(Ref<SceneObject> target, Ref<SwitchObject> hideAfterSwitch);

    /// Whether the stage's hint was bought.
    bool IsShowHintPress() const { return _isShowHintPress; }
    void SetIsShowHintPress(bool bought) { _isShowHintPress = bought; }
    bool IsVisible() const { return Object()->IsActive() && Object()->LocalScale() != Vec3{}; }

private:
    friend class HintPlacement;

    void Enabled() override;
    void Frame() override;

    /// It has nothing left to point at.
    bool AimWasNull() const { return !_target && !_hideAfterSwitch && !_ropeParent && _aimIndex == 0; }
    bool SwitchIsSpent() const;
    void HideOnTapOf(Ref<SwitchObject> tapped);
    void PopIn();

    /// Hiding or destroying this hides the marker.
    Ref<SceneObject> _target;
    /// A tap on this hides the marker for good, and with no taps left it keeps the marker from showing.
    Ref<SwitchObject> _hideAfterSwitch;
    /// Heeds the switch only once the marker shows: for a switch that is tapped in several steps.
    bool _registerAfterShowManual = false;
    /// A tap on any of its children hides the marker for good.
    Ref<SceneObject> _ropeParent;
    /// Heeds `HintIndicator::HideAimByIndex`.
    bool _shouldRegisterEventHideAim = false;
    /// Its step; 0 once that is over.
    int _aimIndex = 0;
    /// Waits for its step.
    bool _shouldShowAimManual = false;
    bool _shouldFollow = false;
    FIELDS(_registerAfterShowManual, _shouldRegisterEventHideAim, _aimIndex, _shouldShowAimManual, _shouldFollow)
    OPTIONAL_FIELDS(_target, _hideAfterSwitch, _ropeParent)
    CALLS(ShowAim, ForceShowAim, HideAim)

    bool _isShowHintPress = false;
    Vec3 _startScale{};
    Vec3 _startOffset{};
    TweenHandle _popIn;
};
