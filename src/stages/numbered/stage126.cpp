#include "engine/rope/rope_link.h"
#include "framework/utility/scene_object_extension.h"
#include "stages/script.h"

namespace {

/// A bar that gives way under a falling charge: the charge stops dead on it, and the bar drops.
class BarCheck126 final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("tnt")) return;
        if (const Ref<RigidBody> bar = Get<RigidBody>()) bar->SetKinematic(false);
        if (const Ref<RigidBody> charge = hit.object->Get<RigidBody>()) charge->SetVelocity({});
    }
};

/// Two charges hang on ropes, one over the lady and one over the villain. Shooting a rope drops its charge; a charge
/// shot where it stands in someone's box sets loose the weight over that person, and anywhere else it only bangs.
class Stage126 final : public Component {
    static constexpr float kRayLength = 100000;
    static constexpr float kCutMass = 20;
    static constexpr float kHintSeconds = 0.9f;
    static constexpr int kEffectLayer = 15;

    Ref<SwitchObject> _fakeRope1;
    Ref<SwitchObject> _fakeRope2;
    Ref<SwitchObject> _tnt1;
    Ref<SwitchObject> _tnt2;
    Ref<BoxCollider> _allyCheckBox;
    Ref<BoxCollider> _enemyCheckBox;
    Ref<RigidBody> _allyHurtObject;
    Ref<RigidBody> _enemyHurtObject;
    LayerMask RopeMask;
    Ref<RopeLine> _rope1;
    Ref<RopeLine> _rope2;
    bool _isDropTnT2 = false;
    FIELDS(_fakeRope1, _fakeRope2, _tnt1, _tnt2, _allyCheckBox, _enemyCheckBox, _allyHurtObject, _enemyHurtObject,
           RopeMask, _rope1, _rope2, _isDropTnT2)

    void Enabled() override {
        ListenWhileEnabled(_fakeRope1->SwitchEvent, &Stage126::FakeRope1_SwitchEvent);
        ListenWhileEnabled(_fakeRope2->SwitchEvent, &Stage126::FakeRope2_SwitchEvent);
        ListenWhileEnabled(_tnt1->SwitchEvent, &Stage126::TNT1_SwitchEvent);
        ListenWhileEnabled(_tnt2->SwitchEvent, &Stage126::TNT2_SwitchEvent);
    }

    /// The rope itself is torn by its own component; here the charge only grows heavy, and only if the shot went
    /// through a real rope.
    void CutRope(Ref<RopeLine>, Ref<SceneObject>, Ref<RigidBody> objectBody) {
        const Vec3 touch = GameManager::Instance()->TouchPosition;
        const Ray ray = Camera::Main()->RayThrough({touch.x, touch.y});
        if (Physics::Raycast(ray, kRayLength, RopeMask)) objectBody->SetMass(kCutMass);
    }

    void FakeRope1_SwitchEvent(bool, Ref<SceneObject>) {
        // A charge shot while it hung has burst and is gone: there is nothing left to drop.
        if (!_tnt1) return;
        // Dropped after the other, it must not be knocked out of the plane by it.
        if (_isDropTnT2) _tnt1->Get<RigidBody>()->SetFrozen(Freeze::Z | Freeze::Rotation);
        CutRope(_rope1, _fakeRope1->Object(), _tnt1->Get<RigidBody>());
    }

    void FakeRope2_SwitchEvent(bool, Ref<SceneObject>) {
        _isDropTnT2 = true;
        if (_tnt2) CutRope(_rope2, _fakeRope2->Object(), _tnt2->Get<RigidBody>());
        // A first rope torn by then may have taken its tap area with it: gone counts as cut.
        if (!_fakeRope1 || !_fakeRope1->Object()->IsActive()) {
            Tween().DelayedCall(kHintSeconds, [] { HintIndicator::ShowAimByIndex(3); }).Keyed(this);
        }
    }

    void TNT1_SwitchEvent(bool, Ref<SceneObject> go) { BlowUp(_tnt1, go, _allyCheckBox, _allyHurtObject); }
    void TNT2_SwitchEvent(bool, Ref<SceneObject> go) { BlowUp(_tnt2, go, _enemyCheckBox, _enemyHurtObject); }

    void BlowUp(Ref<SwitchObject> tnt, Ref<SceneObject> go, Ref<BoxCollider> checkBox, Ref<RigidBody> hurtObject) {
        const Ref<SceneObject> effect = SpawnBlast(go->Position(), Object()->Parent());
        SceneObjectExtension::SetLayerInChildren(effect, kEffectLayer);
        effect->SetActive(true);
        const Ref<SceneObject> charge = tnt->Object();
        if (const Ref<RopeLink> link = charge->Get<RopeLink>()) DestroyComponent(link);
        if (const Ref<RopeCollider> collider = charge->Get<RopeCollider>()) DestroyComponent(collider);
        charge->SetActive(false);
        effect->SetPosition(go->Position());
        if (checkBox->WorldBounds().Contains(charge->Position())) hurtObject->SetKinematic(false);
    }
};

REGISTER_COMPONENT(BarCheck126)
REGISTER_COMPONENT(Stage126)

}  // namespace
