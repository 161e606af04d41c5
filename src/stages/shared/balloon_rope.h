#pragma once

#include "stages/script.h"

/// The base of the stages in which a balloon drifts off from the first tap with a load on its rope. Popping the
/// balloon or shooting the rope lets the rope go.
class BalloonRope : public Component {
protected:
    /// An override calls this one.
    void Enabled() override {
        ListenWhileEnabled(switcher->SwitchEvent, &BalloonRope::OnBalloonBoom);
        ListenWhileEnabled(TapToStart::TapOnObj, &BalloonRope::StartStage);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &BalloonRope::OnRopeCut);
    }

    /// An override calls this one.
    virtual void OnRopeCut() {
        Hide(rope);
        HintIndicator::HideAimByIndex(0);
    }

private:
    Ref<RopeLine> rope;
    /// The balloon.
    Ref<SwitchObject> switcher;
    /// The balloon's drift.
    Ref<TweenComponent> Ballon;
    /// The burst. The balloon itself is hidden, so this must be on another object.
    Ref<Animator> BA;
    Ref<SwitchObject> ropeSwitch;
    FIELDS(rope, switcher, Ballon, BA, ropeSwitch)

    void StartStage() { Ballon->PlayForward(); }

    void OnBalloonBoom(bool, Ref<SceneObject> balloon) {
        Hide(balloon);
        Ballon->SetEnabled(false);
        BA->SetEnabled(true);
        Hide(rope);
    }
};
