#include "stages/script.h"

namespace {

/// The box where the barrel goes off: a blast high enough shakes loose what hangs above.
class BoxTrigger183 final : public Component {
    static constexpr float kHighEnough = 1.65f;

    Ref<SceneObject> _bomb;
    Ref<RigidBody> _hurtObject;
    FIELDS(_bomb, _hurtObject)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("Bomb")) Start(ExplosiveCourotine());
    }

    Routine ExplosiveCourotine() {
        co_await Seconds(0.05f);
        PlayBlastSound();
        const float height = _bomb->Position().y;
        SpawnHarmlessBlast(_bomb->Position(), Object()->Parent());
        Hide(_bomb);
        // A line that this stage has always logged; it stays.
        Log::Info("{}", height);
        if (height >= kHighEnough) _hurtObject->SetKinematic(false);
    }
};

/// The block holds a barrel, which it lets go with a push; the snowman throws a ball; the fan's cylinder lets the
/// fan drop; the caution sign only moves the hint on.
class Stage183 final : public Component {
    Ref<RigidBody> Bomb;
    Ref<RigidBody> Ball;
    Ref<SwitchObject> Block;
    Ref<SwitchObject> Snowman;
    Ref<SwitchObject> SignCautionSwitch;
    float Force = 0;
    float ForceBall = 0;
    Ref<RigidBody> _fan;
    Ref<SwitchObject> _fanCylinder;
    FIELDS(Bomb, Ball, Block, Snowman, SignCautionSwitch, Force, ForceBall, _fan, _fanCylinder)

    void Enabled() override {
        ListenWhileEnabled(SignCautionSwitch->SwitchEvent, &Stage183::BreakSign);
        ListenWhileEnabled(Block->SwitchEvent, &Stage183::DropBarrel);
        ListenWhileEnabled(Snowman->SwitchEvent, &Stage183::DropBall);
        ListenWhileEnabled(_fanCylinder->SwitchEvent, &Stage183::FanCylinder_SwitchEvent);
    }

    void DropBarrel() {
        Bomb->SetKinematic(false);
        Bomb->AddForce(-Bomb->Object()->Forward() * Force);
    }

    void DropBall() {
        After(0.1f, [this] {
            Show(Ball);
            Ball->AddForce(-Ball->Object()->Forward() * ForceBall);
            if (SignCautionSwitch) HintIndicator::ShowAimByIndex(2);
        });
    }

    void BreakSign() { HintIndicator::ShowAimByIndex(3); }

    void FanCylinder_SwitchEvent() {
        if (_fan) _fan->SetKinematic(false);
    }
};

REGISTER_COMPONENT(BoxTrigger183)
REGISTER_COMPONENT(Stage183)

}  // namespace
