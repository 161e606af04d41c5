#include "blocks/sensors/custom_collision_handle.h"
#include "engine/physics/collider.h"
#include "engine/rope/rope_link.h"
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A lever tips a bomb down a roof towards a parked bike, which is all that holds a crate of TNT up there; a
/// villain waits in the yard below. The script plays the blasts and moves the hint on; the villain's own death
/// ends the stage.
class Stage175Singleton final : public Component {
    static constexpr float kSignHintDelay = 2.5f;
    /// How long the charge's blast kills, in real time.
    static constexpr float kTntKillSeconds = 0.25f;

    Ref<SceneObject> _switcher;
    /// Its motion is played when the switch is tapped.
    Ref<SceneObject> _lever1;
    Ref<CustomCollisionHandle> _bomb;
    Ref<SceneObject> _bike;
    Ref<SceneObject> _explodeFX;
    Ref<SwitchObject> _tnt;
    Ref<Collider> _tntHurtCollider;
    /// What the crate's rope lies on while the bike stands; the bike's blast lets the rope through.
    Ref<RopeCollider> _stick;
    Ref<SwitchObject> SignCaution;
    FIELDS(_switcher, _lever1, _bomb, _bike, _explodeFX, _tnt, _tntHurtCollider, _stick, SignCaution)

    void FirstActive() override { _bomb->onCollisionEnterEvent.Set(this, &Stage175Singleton::OnBombCollisionEnter); }

    void Enabled() override {
        ListenWhileEnabled(SignCaution->SwitchEvent, &Stage175Singleton::BreakSign);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage175Singleton::OnTntTouched);
        ListenWhileEnabled(_switcher->Get<SwitchObject>()->SwitchEvent, &Stage175Singleton::OnSwitchTouched);
    }

    bool TntIsWhole() const {
        const auto renderer = _tnt->Object()->Get<MeshRenderer>();
        return renderer && renderer->IsEnabled();
    }

    void BreakSign() {
        const auto switchCollider = _switcher->Get<Collider>();
        if (switchCollider && switchCollider->IsEnabled()) return;
        if (!TntIsWhole()) return;
        After(kSignHintDelay, [] { HintIndicator::ShowAimByIndex(3); });
    }

    void OnSwitchTouched() {
        if (SignCaution) HintIndicator::ShowAimByIndex(2);
        HintIndicator::HideAimByIndex(1);
        if (const auto switchCollider = _switcher->Get<Collider>()) switchCollider->SetEnabled(false);
        if (const auto turn = _switcher->GetInChildren<RotationTween>(Search::All)) turn->PlayForward();
        PlayTweenOn(_lever1);
    }

    void OnTntTouched() {
        _tnt->SwitchEvent.Remove(this, &Stage175Singleton::OnTntTouched);
        const Ref<SceneObject> charge = _tnt->Object();
        _tntHurtCollider->SetEnabled(true);
        if (const auto renderer = charge->Get<MeshRenderer>()) renderer->SetEnabled(false);
        if (const auto body = charge->Get<RigidBody>()) body->SetKinematic(true);
        if (const auto ropeCollider = charge->Get<RopeCollider>()) DestroyComponent(ropeCollider);
        PlayExplodeFX();
        _explodeFX->SetPosition(charge->Position());
        Tween().DelayedCall(kTntKillSeconds, [this] { _tntHurtCollider->SetEnabled(false); }).Unscaled();
    }

    void OnBombCollisionEnter(Collision hit, Ref<SceneObject>) {
        const bool atLever = hit.object == _lever1;
        if (!atLever && hit.object != _bike) return;
        _explodeFX->SetPosition(hit.point);
        PlayExplodeFX();
        _bomb->Object()->SetActive(false);
        if (atLever) return;
        _stick->SetEnabled(false);
        Fracture::Explode(_bike);
    }

    void PlayExplodeFX() {
        PlayBlastSound();
        for (const Ref<ParticleSystem> particles : _explodeFX->GetAllInChildren<ParticleSystem>(Search::All)) {
            particles->Play();
        }
    }
};

REGISTER_COMPONENT(Stage175Singleton)

}  // namespace
