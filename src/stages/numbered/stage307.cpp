#include "stages/script.h"

namespace {

/// A gunman waits behind a door: let out, he walks to his spot and fires one shot along his line. One of three
/// levers drops a spike; the other two only swing. The people decide the stage themselves.
class Stage307 final : public Component {
    static constexpr float kPullSeconds = 0.3f;
    static constexpr Vec3 kPulled{0, 0, -30};

    Ref<SwitchObject> _lever;
    Ref<SceneObject> _leverPivot;
    Ref<SwitchObject> _door;
    Ref<ObjectMovement> _man;
    Ref<RigidBody> _spike;
    Ref<Animator> _manAnim;
    /// Hidden but for the shot; it flies along its parent's -x.
    Ref<SceneObject> _bullet;
    Ref<SceneObject> _gunBarrel;
    Ref<SwitchObject> _billboard;
    Ref<SwitchObject> _misLeadLever1, _misLeadLever2;
    Ref<SceneObject> _misLeadleverPivot1, _misLeadleverPivot2;
    FIELDS(_lever, _leverPivot, _door, _man, _spike, _manAnim, _bullet, _gunBarrel, _billboard, _misLeadLever1,
           _misLeadLever2, _misLeadleverPivot1, _misLeadleverPivot2)

    enum Pose { kRun = 3, kGunDown = 10, kAim = 11 };

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &Stage307::Lever_SwitchEvent);
        ListenWhileEnabled(_door->SwitchEvent, &Stage307::Door_SwitchEvent);
        ListenWhileEnabled(_billboard->SwitchEvent, &Stage307::Billboard_SwitchEvent);
        ListenWhileEnabled(_misLeadLever1->SwitchEvent, &Stage307::MisleadLever1_SwitchEvent);
        ListenWhileEnabled(_misLeadLever2->SwitchEvent, &Stage307::MisleadLever2_SwitchEvent);
        ListenWhileEnabled(_man->MoveDone, &Stage307::Man_MoveDone);
    }

    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, kPulled, kPullSeconds).OnComplete([this] { _spike->SetKinematic(false); });
    }
    void MisleadLever1_SwitchEvent() { Tween().Rotate(_misLeadleverPivot1, kPulled, kPullSeconds); }
    void MisleadLever2_SwitchEvent() { Tween().Rotate(_misLeadleverPivot2, kPulled, kPullSeconds); }

    void Billboard_SwitchEvent() { HintIndicator::ShowAimByIndex(1); }

    void Door_SwitchEvent() {
        StrikePose(_manAnim, kRun);
        _man->MovePathManual();
    }

    void Man_MoveDone() {
        StrikePose(_manAnim, kAim);
        Tween()
            .Sequence()
            .Interval(0.7f)
            .Call([this] {
                _bullet->SetPosition(_gunBarrel->Position());
                _bullet->SetActive(true);
            })
            .Append(Tween().LocalMoveX(_bullet, -1, 0.5f).Linear())
            .Call([this] { _bullet->SetActive(false); })
            .Interval(0.4f)
            .Call([this] { StrikePose(_manAnim, kGunDown); });
    }
};

REGISTER_COMPONENT(Stage307)

}  // namespace
