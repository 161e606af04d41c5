#include "stages/script.h"

namespace {

/// A weight dropped through a broken floor tips a seesaw, which throws the first charge; where that one meets the
/// hopper, the second charge is pushed out of the far end. A charge that is shot is gone. The characters' own
/// death rules end the stage.
class Stage_F129 final : public Singleton<Stage_F129> {
public:
    void Toss() {
        // A charge shot before the weight lands has burst, and there is nothing left to throw.
        if (!Tnt1) return;
        Tnt1->Object()->SetRotation(FromEuler({0, 0, 0}));
        const Ref<RigidBody> body = Tnt1->Object()->Get<RigidBody>();
        body->SetKinematic(false);
        body->SetVelocity({});
        body->AddForce(Force);
    }

    void PushOut() {
        Show(Tnt2->Object());
        Tnt2->Object()->Get<RigidBody>()->AddForce(Force2);
        HintIndicator::ShowAimByIndex(1);
    }

private:
    Ref<SwitchObject> Tnt1;
    Ref<SwitchObject> Tnt2;
    Ref<SwitchObject> Floor;
    /// The box only bursts, as every cracked block does.
    Ref<SwitchObject> Box;
    Ref<RigidBody> Weight;
    Vec3 Force{};
    Vec3 Force2{};
    FIELDS(Tnt1, Tnt2, Floor, Box, Weight, Force, Force2)

    void Enabled() override {
        ListenWhileEnabled(Tnt1->SwitchEvent, &Stage_F129::Explode);
        ListenWhileEnabled(Tnt2->SwitchEvent, &Stage_F129::Explode);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F129::BreakFloor);
    }

    void Explode(bool, Ref<SceneObject> g) { Hide(g); }
    void BreakFloor() { Weight->SetKinematic(false); }
};

/// On the seesaw: the weight's first landing tips it and throws the first charge.
class Stage_f129_Balance final : public Component {
    bool _check = false;
    FIELDS(_check)

    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name() != "Weight" || _check) return;
        _check = true;
        PlayTweenOn(Object());
        Stage_F129::Instance()->Toss();
    }
};

/// On a charge: meeting the hopper, it drops in and sends the other charge out.
class Stage_f129_Tnt final : public Component {
    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name() != "Bot (4)") return;
        Stage_F129::Instance()->PushOut();
        Hide(Object());
    }
};

REGISTER_COMPONENT(Stage_F129)
REGISTER_COMPONENT(Stage_f129_Balance)
REGISTER_COMPONENT(Stage_f129_Tnt)

}  // namespace
