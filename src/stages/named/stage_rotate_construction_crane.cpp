#include "stages/script.h"

namespace {

/// A tower crane stands between a building and the target. Its jib swings half a turn when its switch is shot, but
/// runs into the building unless a chain of barrels has brought that down first; a jib that reaches him kills him.
class StageRotateConstructionCrane final : public Component {
    static constexpr Vec3 kSwungRound{0, -180, 0};
    static constexpr float kSwingSeconds = 2.5f;
    /// Each barrel waits this much longer after the one before it than that one waited.
    static constexpr float kBarrelStep = 0.1f;
    /// Thrown towards the camera, away from the jib.
    static constexpr Vec3 kKnock{0, 0, -600};

    Ref<SceneObject> _constructionCrane;
    Ref<SwitchObject> _craneSwitch;
    Ref<SwitchObject> _barelSwitch;
    List<Ref<SceneObject>> _listBarrel;
    Ref<SceneObject> _building;
    Ref<Enermy> _target;
    Ref<TriggerWithPlayer> _stopCrance;
    Ref<TriggerWithPlayer> _colliderTarget;
    FIELDS(_constructionCrane, _craneSwitch, _barelSwitch, _listBarrel, _building, _target, _stopCrance,
           _colliderTarget)

    void Enabled() override {
        ListenWhileEnabled(_craneSwitch->SwitchEvent, &StageRotateConstructionCrane::ActiveCranceRotate);
        ListenWhileEnabled(_barelSwitch->SwitchEvent, &StageRotateConstructionCrane::ExploseBuilding);
        ListenWhileEnabled(_stopCrance->TriggerPlayer, &StageRotateConstructionCrane::TriggerStopCrance);
        ListenWhileEnabled(_colliderTarget->TriggerPlayer, &StageRotateConstructionCrane::TriggerTarget);
    }

    void FirstActive() override { Fracture::Crack(_building); }

    void ActiveCranceRotate() {
        Tween().LocalRotate(_constructionCrane, kSwungRound, kSwingSeconds).Linear().Keyed(_constructionCrane);
    }

    void TriggerStopCrance() {
        Tween().Kill(_constructionCrane);
        Tween().ShakePosition(_constructionCrane, 0.1f, 0.05f, 30, 90, true);
    }

    void ExploseBuilding() {
        TweenSequence chain = Tween().Sequence().Keyed(this);
        for (size_t i = 0; i < _listBarrel.size(); ++i) {
            chain.Interval(static_cast<float>(i) * kBarrelStep).Call([this, i] { SetOff(_listBarrel[i]); });
        }
        chain.Call([this] {
            Hide(_stopCrance);
            Fracture::Explode(_building);
        });
    }

    void SetOff(Ref<SceneObject> barrel) {
        if (!barrel) return;
        SpawnBlast(barrel->Position(), Object());
        BurstOrExplode(barrel);
    }

    /// Every report of the zone kills him again and pushes him on.
    void TriggerTarget() {
        SpillBloodBesideHip(_target);
        _target->GameClear(false);
        for (const Ref<RigidBody> body : BodiesOf(_target)) {
            body->SetVelocity({});
            body->SetSpin({});
            body->AddForce(kKnock);
        }
    }
};

REGISTER_COMPONENT(StageRotateConstructionCrane)

}  // namespace
