#include "stages/script.h"

namespace {

/// A saw hangs by a pin, a barrel has rolled into a cold campfire, and the villain warms himself nearby. The pin drops
/// the saw; the lit fire blows the barrel up, and the blast throws the saw.
class StageExploseSaw final : public Component {
    static constexpr float kStopDrag = 10;
    static constexpr float kBlastForce = 20000;
    static constexpr float kBlastRadius = 5;

    Ref<SwitchObject> _fireObj;
    Ref<SwitchObject> _dropSaw;
    Ref<TriggerWithPlayer> _stopBarel;
    Ref<RigidBody> _barelRigid;
    Ref<RigidBody> _sawRigid;
    FIELDS(_fireObj, _dropSaw, _stopBarel, _barelRigid, _sawRigid)

    Ref<Collider> SawCollider() const { return _sawRigid->Object()->Get<Collider>(); }

    void Enabled() override {
        ListenWhileEnabled(_fireObj->FireExplose, &StageExploseSaw::FireExplose);
        ListenWhileEnabled(_dropSaw->SwitchEvent, &StageExploseSaw::DropSaw);
        ListenWhileEnabled(_stopBarel->TriggerPlayer, &StageExploseSaw::BarelGetStop);
    }

    void FirstActive() override { SawCollider()->SetEnabled(false); }

    void DropSaw() {
        SawCollider()->SetEnabled(true);
        if (const Ref<Collider> holder = _dropSaw->Object()->Get<Collider>()) holder->SetEnabled(false);
        _sawRigid->SetKinematic(false);
    }

    void BarelGetStop(bool isEnter, Ref<SceneObject>) {
        if (!isEnter) return;
        _barelRigid->SetSpin({});
        _barelRigid->SetVelocity({});
        _barelRigid->SetDrag(kStopDrag);
        _barelRigid->SetSpinDrag(kStopDrag);
    }

    void FireExplose(Ref<SceneObject> blast) {
        if (const Ref<Collider> own = blast->Get<Collider>()) own->SetEnabled(false);
        _sawRigid->AddExplosionForce(kBlastForce, blast->Position(), kBlastRadius);
    }
};

REGISTER_COMPONENT(StageExploseSaw)

}  // namespace
