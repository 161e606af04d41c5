/*
 * Shows and hides a marker through its scale alone, so its component goes on running while it is
 * hidden. The three show methods differ in their conditions and all end in `PopIn`. `HideAim` has
 * to run before the first of them, because it records the full scale that `PopIn` returns to;
 * `HintIndicator` sees to that when it is enabled.
 */
#include "interface/hints/hint_aim.h"

#include "engine/rope/rope_line.h"
#include "engine/tween/tween.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// A rope is tapped at its middle, which moves with its ends and its load though the rope's own object stays put.
Vec3 FollowPoint(Ref<SceneObject> target) {
    const Ref<RopeLine> rope = target->Get<RopeLine>();
    return rope && rope->ElementCount() > 0 ? rope->Middle() : target->Position();
}

}  // namespace

void HintAim::Enabled() {
    _isShowHintPress = false;
    if (!_registerAfterShowManual) HideOnTapOf(_hideAfterSwitch);
    if (_ropeParent) {
        for (const Ref<SceneObject> piece : _ropeParent->Children()) HideOnTapOf(piece->Get<SwitchObject>());
    }
    if (_shouldRegisterEventHideAim) ListenWhileEnabled(HintIndicator::HideAimDelegate, &HintAim::HideAimByIndex);
    if (_shouldShowAimManual) ListenWhileEnabled(HintIndicator::ShowAimManualDelegate, &HintAim::ShowAimManual);
    // Passes its own values back in to measure the offset from where the marker now stands.
    if (_target) SetTarget(_target, _hideAfterSwitch);
}

void HintAim::Frame() {
    // A target that is gone tests false but still has its id, which tells it from one that was
    // never set. Only a marker that had a target is hidden for the lack of it.
    const bool hadTarget = _target.Id() != Handle{};
    if (AimWasNull()) return HideAim();
    if (hadTarget && !(_target && _target->IsShown())) HideAim();
    // With the marker at 5 and the target at 3 the offset is -2, so a target that moves to 4 takes
    // the marker to 6.
    if (_target && _shouldFollow) Object()->SetPosition(FollowPoint(_target) - _startOffset);
}

void HintAim::SetTarget(Ref<SceneObject> target, Ref<SwitchObject> hideAfterSwitch) {
    _target = target;
    _hideAfterSwitch = hideAfterSwitch;
    _startOffset = FollowPoint(target) - Object()->Position();
}

bool HintAim::SwitchIsSpent() const {
    return _hideAfterSwitch && _hideAfterSwitch->ActiveTime() <= 0;
}

void HintAim::HideOnTapOf(Ref<SwitchObject> tapped) {
    if (!tapped) return;
    ListenWhileEnabled(tapped->SwitchEvent, [this] {
        // With all three cleared and no step left, `AimWasNull` holds and every show method
        // returns early.
        _target = nullptr;
        _hideAfterSwitch = nullptr;
        _ropeParent = nullptr;
        HideAim();
    });
}

void HintAim::ShowAim() {
    if (AimWasNull() || _shouldShowAimManual || SwitchIsSpent()) return;
    if (_registerAfterShowManual) HideOnTapOf(_hideAfterSwitch);
    PopIn();
}

void HintAim::ShowAimManual(int index) {
    if (index != _aimIndex || AimWasNull()) return;
    if (!_isShowHintPress) {
        // Its step has come, so a hint that is bought later shows it with the others.
        _shouldShowAimManual = false;
        return;
    }
    if (SwitchIsSpent()) return;
    PopIn();
    // A marker that does not heed the hide event gives up its step here, or the step would keep
    // `AimWasNull` false. The others still need it to match `HideAimByIndex`.
    if (!_shouldRegisterEventHideAim) _aimIndex = 0;
    if (_registerAfterShowManual) HideOnTapOf(_hideAfterSwitch);
}

void HintAim::ForceShowAim() {
    if (!AimWasNull() && _isShowHintPress) PopIn();
}

void HintAim::PopIn() {
    // Two tweens must not write the scale at once. A full scale of 2 starts at 6 and shrinks back
    // to 2.
    _popIn.Kill();
    Object()->SetLocalScale(_startScale * 3.0f);
    _popIn = Tween().Scale(Object(), _startScale, 0.1f).Eased(Ease::InSine).Unscaled();
}

void HintAim::HideAim() {
    // A pop-in still running would bring the marker back.
    _popIn.Kill();
    // Recorded only once, since later calls may find the scale at zero or midway through a pop-in.
    if (_startScale == Vec3{}) _startScale = Object()->LocalScale();
    Object()->SetLocalScale({});
}

void HintAim::HideAimByIndex(int index) {
    if (index != _aimIndex) return;
    HideAim();
    _aimIndex = 0;
}

REGISTER_COMPONENT(HintAim)
