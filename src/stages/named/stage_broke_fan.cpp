/*
 * The spin tween doubles as the record of whether the fan is on: OnCeilingFanOn starts it under
 * the fan's key, and OnCelingFanBroke looks for that key to choose between a plain drop and a
 * fling.
 */
#include "stages/script.h"

namespace {

/// A ceiling fan drops when its mount is shot. If it has been switched on, it flies off sideways.
class StageBrokeFan final : public Component {
    static constexpr float kTurnSeconds = 0.35f;
    static constexpr Vec3 kFlingForce{450, 0, 100};
    static constexpr Vec3 kFlingTorque{0, -999, 0};

    Ref<SwitchObject> _switchCeilingFan;
    Ref<SwitchObject> _hangCeilingFan;
    Ref<SceneObject> _ceilingFans;
    FIELDS(_switchCeilingFan, _hangCeilingFan, _ceilingFans)

    void Enabled() override {
        ListenWhileEnabled(_switchCeilingFan->SwitchEvent, &StageBrokeFan::OnCeilingFanOn);
        ListenWhileEnabled(_hangCeilingFan->SwitchEvent, &StageBrokeFan::OnCelingFanBroke);
    }

    void OnCeilingFanOn() {
        Tween()
            .LocalRotate(_ceilingFans, {0, -360, 0}, kTurnSeconds, Turn::Full)
            .Relative()
            .Linear()
            .Looped(kEndless, LoopStyle::Incremental)
            .Keyed(_ceilingFans);
    }

    void OnCelingFanBroke(bool, Ref<SceneObject> mount) {
        SetCollidersEnabled(mount, false);
        const Ref<RigidBody> fan = _ceilingFans->Get<RigidBody>();
        fan->SetVelocity({});
        Drop(fan);
        // This test has to come before the Kill, which would change its answer. The spin must then
        // end, or the tween would keep setting the rotation against the torque.
        if (!Tween().IsRunning(_ceilingFans)) return;
        Tween().Kill(_ceilingFans);
        fan->AddForce(kFlingForce);
        fan->AddTorque(kFlingTorque);
    }
};

REGISTER_COMPONENT(StageBrokeFan)

}  // namespace
