#include "stages/script.h"

namespace {

/// One shot: from the first tap a balloon climbs away with a load on its rope. Popping the balloon or shooting the
/// rope lets the rope go, and the load falls where it is.
class Stage280 final : public Component {
    Ref<RopeLine> rope;
    /// The balloon.
    Ref<SwitchObject> switcher;
    /// The balloon's climb.
    Ref<TweenComponent> Ballon;
    /// The burst. The balloon itself is hidden, so this must be on another object.
    Ref<Animator> BA;
    Ref<SwitchObject> ropeSwitch;
    int deadCount = 0;
    FIELDS(rope, switcher, Ballon, BA, ropeSwitch, deadCount)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(switcher->SwitchEvent, &Stage280::OnBalloonBoom);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage280::StartStage);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &Stage280::OnRopeCut);
    }

    void StartStage() { Ballon->PlayForward(); }

    void OnBalloonBoom(bool, Ref<SceneObject> balloon) {
        Hide(balloon);
        Ballon->SetEnabled(false);
        BA->SetEnabled(true);
        Hide(rope);
    }

    void OnRopeCut() {
        Hide(rope);
        HintIndicator::HideAimByIndex(0);
    }
};

REGISTER_COMPONENT(Stage280)

}  // namespace
