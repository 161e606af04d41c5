#include "stages/script.h"

namespace {

/// Shooting the charge sets off a blast; if the target is then in the marked zone, the weight over it is released
/// and thrown down on him.
class Stage169 final : public Component {
    /// How far above his feet the zone must hold him.
    static constexpr Vec3 kTestPoint{0, 1.5f, 0};

    LayerMask RopeMask;
    /// Not touched here.
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    Ref<SwitchObject> _tnt;
    Ref<BoxCollider> _checkBox;
    Ref<RigidBody> _hurtObject;
    Ref<SceneObject> _enemy;
    FIELDS(RopeMask, _rope, _fakeRope, _tnt, _checkBox, _hurtObject, _enemy)

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage169::FakeRope_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage169::TNT_SwitchEvent);
    }

    /// Looks for the rope under the shot and does nothing with it: the rope's own component tears it.
    void FakeRope_SwitchEvent() { ShotHit(RopeMask); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        Hide(charge);
        if (!IsInside(_checkBox, _enemy, kTestPoint)) return;
        _hurtObject->SetKinematic(false);
        _hurtObject->AddForce({0, -500, 0});
    }
};

REGISTER_COMPONENT(Stage169)

}  // namespace
