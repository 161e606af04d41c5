#include "stages/script.h"

namespace {

/// The villain stands on a staircase. A bomb goes off when something presses the button; if it has reached the
/// stairs by then, they burst under him.
class StageTimerBomb final : public Component {
    Ref<TriggerWithPlayer> _triggerBombNearStair;
    Ref<TriggerWithPlayer> _triggerSwitchButton;
    /// Pushed down by the blast.
    Ref<SceneObject> _switchStick;
    Ref<SceneObject> _bombObj;
    Ref<SceneObject> _stairObj;
    bool _shouldDead = false;
    Ref<Enermy> _target;
    FIELDS(_triggerBombNearStair, _triggerSwitchButton, _switchStick, _bombObj, _stairObj, _shouldDead, _target)

    static constexpr float kBlastScale = 1.75f;

    bool _exploded = false;

    void Enabled() override {
        ListenWhileEnabled(_triggerBombNearStair->TriggerPlayer, &StageTimerBomb::TargetShouldDead);
        ListenWhileEnabled(_triggerSwitchButton->TriggerPlayer, &StageTimerBomb::ActiveExplostion);
    }

    void TargetShouldDead() { _shouldDead = true; }

    void ActiveExplostion() {
        // The zone also reports whatever leaves the button, and a bomb that has gone off cannot go off again.
        if (std::exchange(_exploded, true)) return;
        _bombObj->SetActive(false);
        PlayBlastSound();
        const Ref<SceneObject> blast = SpawnBlast(_bombObj->Position() + Vec3{0, 0, 1}, Object()->Parent());
        blast->SetLocalScale(blast->LocalScale() * kBlastScale);
        Tween().LocalMoveY(_switchStick, _switchStick->LocalPosition().y - 0.1f, 0.1f);
        if (!_shouldDead) return;
        BurstOrExplode(_stairObj);
        Tween()
            .DelayedCall(0.1f,
                         [this] {
                             for (const Ref<RigidBody> body : _target->Object()->GetAllInChildren<RigidBody>()) {
                                 body->SetVelocity({});
                                 body->SetSpin({});
                             }
                             _target->GameClear(false);
                             SpillBloodBesideHip(_target);
                         })
            .Keyed(this);
    }
};

REGISTER_COMPONENT(StageTimerBomb)

}  // namespace
