#include "stages/script.h"

namespace {

/// A charge that goes off, and kills, when it lands on a person, on "Cube_removeHurt" or on "Platform".
class BombStage252 final : public Component {
    /// Optional.
    Ref<RopeAttachment> attachment;
    FIELDS(attachment)

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Layer() == Layers::ENERMY) Explode();
        if (hit.object->Name() == "Cube_removeHurt" || hit.object->Name() == "Platform") Explode();
    }

    void Explode() {
        const Ref<SceneObject> blast = SpawnDeadlyBlast(Object()->Position() + Vec3{0, 0, -0.25f}, Object()->Parent());
        blast->SetLayer(Layers::NEW_HURT_OBJ);
        PlayBlastSound();
        Hide(Object());
        if (attachment) attachment->SetEnabled(false);
    }
};

/// A balloon drifts by with a charge on a rope, and a shot at either drops it. `Shots` of zero leaves the stage its
/// usual number.
template <int Shots>
class BalloonCharge : public Component {
    Ref<RopeLine> rope;
    /// The balloon.
    Ref<SwitchObject> switcher;
    /// The balloon's drift.
    Ref<TweenComponent> Ballon;
    /// The burst. The balloon itself is hidden, so this must be on another object.
    Ref<Animator> BA;
    Ref<SwitchObject> ropeSwitch;
    Ref<BombStage252> tnt;
    FIELDS(rope, switcher, Ballon, BA, ropeSwitch, tnt)

    void Enabled() override {
        ListenWhileEnabled(switcher->SwitchEvent, &BalloonCharge::OnBalloonBoom);
        ListenWhileEnabled(TapToStart::TapOnObj, &BalloonCharge::StartStage);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &BalloonCharge::OnRopeCut);
        if constexpr (Shots > 0) SetShots(Shots);
    }

    void StartStage() { Ballon->PlayForward(); }

    void OnBalloonBoom(bool, Ref<SceneObject> balloon) {
        Hide(balloon);
        Ballon->SetEnabled(false);
        BA->SetEnabled(true);
        Hide(rope);
    }

    void OnRopeCut() {
        IgnoreRopes(tnt);
        Hide(rope);
        HintIndicator::HideAimByIndex(0);
    }
};

/// One shot, at the balloon or its rope, in the moment when the charge is over him.
class Stage252 final : public BalloonCharge<1> {};

/// The same with five shots, and the way to be cleared first.
class Stage253 final : public BalloonCharge<0> {};

REGISTER_COMPONENT(BombStage252)
REGISTER_COMPONENT(Stage252)
REGISTER_COMPONENT(Stage253)

}  // namespace
