#include "stages/script.h"

namespace {

/// The woman. Whatever is on the plain killing layer kills her, armed or not, and that loses the stage.
class Stage_53_Enemy final : public Component {
public:
    Ref<SceneObject> GetHip() const { return HipOf(Object()); }

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        LoseAfter(this, 2);
        Get<Animator>()->SetEnabled(false);
        SpillBloodAtHip(Object());
    }
};

/// A woman and a man each stand on a block. One lever moves the spikes, and the other the saw.
class Stage_53 final : public Component {
    Ref<TweenComponent> Spike;
    Ref<TweenComponent> Saw;
    Ref<TweenComponent> RotA;
    Ref<TweenComponent> RotB;
    Ref<SwitchObject> SwitchA;
    Ref<SwitchObject> SwitchB;
    Ref<SwitchObject> BlockA;
    Ref<SwitchObject> BlockB;
    Ref<RigidBody> Women;
    Ref<RigidBody> Men;
    FIELDS(Spike, Saw, RotA, RotB, SwitchA, SwitchB, BlockA, BlockB, Women, Men)

    bool _moveSpike = false;

    void Enabled() override {
        ListenWhileEnabled(SwitchA->SwitchEvent, &Stage_53::MoveSpike);
        ListenWhileEnabled(SwitchB->SwitchEvent, &Stage_53::MoveSaw);
        ListenWhileEnabled(BlockA->SwitchEvent, &Stage_53::DropWomen);
        ListenWhileEnabled(BlockB->SwitchEvent, &Stage_53::DropMen);
    }

    void MoveSpike() {
        _moveSpike = true;
        RotA->PlayForward();
        Spike->PlayForward();
    }

    void MoveSaw() {
        RotB->PlayForward();
        Saw->PlayForward();
    }

    void DropWomen() {
        if (_moveSpike) {
            Lower(Women);
        } else {
            Women->SetKinematic(false);
        }
    }

    void DropMen() {
        if (AnimatorOf(Men)->IsLive()) Lower(Men);
    }

    void Lower(Ref<SceneObject> person) { Tween().LocalMoveY(person, 0, 0.5f).Linear(); }
};

REGISTER_COMPONENT(Stage_53_Enemy)
REGISTER_COMPONENT(Stage_53)

}  // namespace
