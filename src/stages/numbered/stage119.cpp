#include "stages/shared/lever_bar.h"

namespace {

/// Two warning signs knock a barrel each off its shelf, on to a bar that a lever tips one way or the other: the bar
/// rolls each barrel down to whichever target stands at its low end. Both must die.
class Stage119 final : public LeverBar {
    static constexpr float kPush = 500;

    Ref<SwitchObject> _signCaution1;
    Ref<SwitchObject> _signCaution2;
    Ref<RigidBody> _barrel1;
    Ref<RigidBody> _barrel2;
    int _deadCount = 0;
    FIELDS(_signCaution1, _signCaution2, _barrel1, _barrel2, _deadCount)

    void Enabled() override {
        LeverBar::Enabled();
        ListenWhileEnabled(_signCaution1->SwitchEvent, &Stage119::SignCaution1_SwitchEvent);
        ListenWhileEnabled(_signCaution2->SwitchEvent, &Stage119::SignCaution2_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage119::Enermy_Dead);
    }

    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) override { TiltBar(isOn); }

    void SignCaution1_SwitchEvent() { _barrel1->AddForce({kPush, 0, 0}); }
    void SignCaution2_SwitchEvent() { _barrel2->AddForce({-kPush, 0, 0}); }

    void Enermy_Dead() {
        StopRoutines();
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage119)

}  // namespace
