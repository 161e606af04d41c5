#include "stages/script.h"

namespace {

/// The villain waits at the foot of a cliff. A wooden stop holds back a row of barrels; shot, it lets them roll and
/// he runs. A shot at the explosive barrel on top shakes the cliff and drops a loose rock. He runs another way if
/// the rock is already falling when he sets off, and again if it lands without hitting him.
class StageRockFall final : public Component {
    List<Ref<RigidBody>> _listBarrelRigid;
    Ref<SwitchObject> _woodRestrictBarrel;
    Ref<SwitchObject> _barrelSwitch;
    /// Where the rock lands when it misses him.
    Ref<TriggerWithPlayer> _triggerRockWasFall;
    /// The villain, who runs his own path unless told another.
    Ref<ObjectMovement> _target;
    Ref<RigidBody> _rockRigid;
    Ref<SceneObject> _moutain;
    Ref<SceneObject> _pathAvoidRock;
    Ref<SceneObject> _pathRunWhenRockFallMiss;
    FIELDS(_listBarrelRigid, _woodRestrictBarrel, _barrelSwitch, _triggerRockWasFall, _target, _rockRigid, _moutain,
           _pathAvoidRock, _pathRunWhenRockFallMiss)

    static constexpr float kRunSpeed = 1.5f;

    Ref<Enermy> Villain() const { return _target->Get<Enermy>(); }

    void Enabled() override {
        ListenWhileEnabled(_woodRestrictBarrel->SwitchEvent, &StageRockFall::WoodDestroy);
        ListenWhileEnabled(_barrelSwitch->SwitchEvent, &StageRockFall::BarrelExplose);
        ListenWhileEnabled(_triggerRockWasFall->TriggerPlayer, &StageRockFall::RockFallMiss);
    }

    void WoodDestroy() {
        Tween().DelayedCall(0.3f, [this] {
            for (const Ref<RigidBody> barrel : _listBarrelRigid) {
                barrel->SetVelocity({});
                barrel->SetKinematic(false);
            }
            // The rock bursts where it lands, so a rock that is gone has fallen too.
            if (!_rockRigid || !_rockRigid->IsKinematic()) _target->SetPathManual(_pathAvoidRock, kRunSpeed);
            _target->MovePathManual();
            Villain()->RunStaticAnimation();
        });
    }

    void BarrelExplose(bool, Ref<SceneObject> barrel) {
        SpawnBlast(barrel->Position() + Vec3{0, 0.5f, -0.5f}, Object());
        Tween()
            .Sequence()
            .Interval(0.2f)
            .Call([this] { Tween().ShakePosition(_moutain, 0.5f, 0.05f, 30, 90, true); })
            .Interval(0.3f)
            .Call([this] { _rockRigid->SetKinematic(false); });
    }

    void RockFallMiss() {
        if (!AnimatorOf(_target->Object())->IsEnabled()) return;
        _target->StopMove();
        _target->SetPathManual(_pathRunWhenRockFallMiss, kRunSpeed);
        _target->MovePathManual();
        Villain()->RunStaticAnimation();
    }
};

REGISTER_COMPONENT(StageRockFall)

}  // namespace
