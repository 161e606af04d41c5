#include "stages/script.h"

namespace {

/// Three spinning saws hang on ropes over the gang. Shooting a rope only weighs its saw down and stills it; the lever
/// that lets all three go is locked in a cabinet, so the door must be shot first, and there are only two shots.
class Stage_131 final : public Component {
    static constexpr int kShots = 2;
    static constexpr float kLoadMass = 5;
    static constexpr float kSpinDownSeconds = 1;
    static constexpr float kWinSeconds = 4;
    static constexpr float kHintSeconds = 0.5f;

    Ref<SwitchObject> Frope1;
    Ref<SwitchObject> Frope2;
    Ref<SwitchObject> Frope3;
    Ref<SwitchObject> Fdoor;
    Ref<TweenComponent> Door;
    Ref<SwitchObject> Flevel;
    Ref<TweenComponent> Level;
    List<Ref<RotationTween>> Saw;
    FIELDS(Frope1, Frope2, Frope3, Fdoor, Door, Flevel, Level, Saw)

    void Enabled() override {
        SetShots(kShots);
        ListenWhileEnabled(Fdoor->SwitchEvent, &Stage_131::OpenDoor);
        ListenWhileEnabled(Flevel->SwitchEvent, &Stage_131::Switch);
        ListenWhileEnabled(Frope1->SwitchEvent, [this] { CutRope(0); });
        ListenWhileEnabled(Frope2->SwitchEvent, [this] { CutRope(1); });
        ListenWhileEnabled(Frope3->SwitchEvent, [this] { CutRope(2); });
    }

    void OpenDoor() {
        Door->PlayForward();
        ShowHintAfter(this, kHintSeconds, 2);
    }

    /// A shot rope holds on: the saw only grows heavy and stops spinning.
    void CutRope(std::size_t saw) {
        WeighSaw(saw);
        After(kSpinDownSeconds, [this, saw] { StopSpin(saw); });
    }

    /// The win comes whatever the saws meet.
    void Switch() {
        Level->PlayForward();
        Invoke(this, kWinSeconds, [] { Win(); });
        After(kSpinDownSeconds, [this] {
            for (std::size_t saw = 0; saw < Saw.size(); ++saw) StopSpin(saw);
        });
        for (std::size_t saw = 0; saw < Saw.size(); ++saw) WeighSaw(saw);
        for (const Ref<RotationTween> spin : Saw) {
            if (spin) DetachFromRopes(spin->Object()->Parent());
        }
    }

    void WeighSaw(std::size_t saw) {
        if (saw >= Saw.size() || !Saw[saw]) return;
        if (const Ref<RigidBody> body = Saw[saw]->Object()->GetInParents<RigidBody>()) body->SetMass(kLoadMass);
    }

    void StopSpin(std::size_t saw) {
        if (saw < Saw.size() && Saw[saw]) Saw[saw]->SetEnabled(false);
    }
};

REGISTER_COMPONENT(Stage_131)

}  // namespace
