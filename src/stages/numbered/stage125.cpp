#include "stages/shared/lever_bar.h"

namespace {

/// A paddle wheel turns from the start. A warning sign lets a charge drop on to it, and the wheel carries the charge
/// off to the side it turns towards; the lever turns it the other way once the handle has swung over. A blast beside
/// the target sets loose what hangs over him.
class Stage125 final : public LeverBar {
    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _signCaution;
    float _rotateTime = 13;
    Ref<BoxCollider> _checkBox;
    Ref<RigidBody> _hurtObject;
    FIELDS(_tnt, _signCaution, _rotateTime, _checkBox, _hurtObject)

public:
    Stage125() { _barSpeed = 200; }

private:
    void Enabled() override {
        LeverBar::Enabled();
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage125::TNT_SwitchEvent);
        ListenWhileEnabled(_signCaution->SwitchEvent, &Stage125::SignCaution_SwitchEvent);
    }

    void FirstActive() override { Spin(-360); }

    void Spin(float degrees) {
        Tween().Kill(_bar);
        Tween()
            .LocalRotate(_bar, {0, 0, degrees}, _rotateTime, Turn::AboutOwnAxes)
            .Linear()
            .Looped(kEndless)
            .Keyed(_bar);
    }

    // The wait before the wheel turns back is read off the wheel, not off the handle.
    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) override {
        Tween().Kill(_leverbar);
        // A line that this stage has always logged; it stays.
        Log::Info("lever {}", isOn);
        const float seconds = SwingSeconds(isOn ? 225.0f : 45.0f, AngleOf(_bar));
        SwingHandle(isOn, seconds).OnComplete([this, isOn] { Spin(isOn ? 360.0f : -360.0f); });
    }

    void SignCaution_SwitchEvent() { _tnt->Get<RigidBody>()->SetKinematic(false); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> shot) { BlowCharge(_tnt, shot, _checkBox, _hurtObject); }
};

REGISTER_COMPONENT(Stage125)

}  // namespace
