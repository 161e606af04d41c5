#include "blocks/movement/custom_follow.h"
#include "stages/script.h"

namespace {

/// A helicopter crosses the scene from side to side without end, at random heights and speeds, over a villain who
/// paces below. A shot at its main rotor bursts the rotor and drops the helicopter on whatever is under it; a second
/// later he stops and the wreck smokes, and a second after that, if he lives, he turns to look.
class StageHelicopter final : public Component {
    Ref<SwitchObject> _mainRotor;
    /// The rotor as drawn, which bursts.
    Ref<SceneObject> _rotorBreak;
    /// Kinematic while it flies.
    Ref<RigidBody> _helicopterBody;
    /// What the flight moves and turns to face its way.
    Ref<SceneObject> _heliCopter;
    Ref<SceneObject> _smokeParticle;
    /// The villain's walk.
    Ref<ObjectMovement> _target;
    Vec3 _startPositon{};
    FIELDS(_mainRotor, _rotorBreak, _helicopterBody, _heliCopter, _smokeParticle, _target, _startPositon)

    /// Once the rotor is hit, a flight that is still to start never does.
    bool _rotorHit = false;

    static constexpr float kStartX = -13;
    static constexpr float kEndX = 13.5f;

    void FirstActive() override {
        Vec3 position = _heliCopter->Position();
        position.x = kStartX;
        _heliCopter->SetPosition(position);
        _startPositon = position;
    }

    void Enabled() override {
        ListenWhileEnabled(_mainRotor->SwitchEvent, &StageHelicopter::RotorTrigger);
        ListenWhileEnabled(TapToStart::TapOnObj, &StageHelicopter::MoveHeliCopter);
    }

    void MoveHeliCopter() {
        After(static_cast<float>(Random::Range(3, 5)), [this] {
            // A rotor shot during the wait has already brought it down: the wreck must not take off.
            if (!_rotorHit) HelicopterMove();
        });
    }

    void HelicopterMove() {
        const Vec3 position = _heliCopter->Position();
        const bool fromTheLeft = position.x < 0;
        SetScaleX(_heliCopter, fromTheLeft ? 1.0f : -1.0f);
        const float climb = static_cast<float>(Random::Range(1, 3));
        const Vec3 to{fromTheLeft ? kEndX : -kEndX,
                      position.y > _startPositon.y ? _startPositon.y - climb : _startPositon.y + climb,
                      _startPositon.z};
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Move(_heliCopter, to, static_cast<float>(Random::Range(4, 6))).Eased(Ease::InSine))
            .Interval(Random::Range(0.5f, 3.0f))
            .Call([this] { HelicopterMove(); });
    }

    void RotorTrigger() {
        _rotorHit = true;
        Tween().Kill(this);
        Tween().Sequence().Interval(1).Call([this] { StopAndSmoke(); }).Interval(1).Call([this] { TurnToLook(); });
        if (const Ref<Collider> collider = _mainRotor->Get<Collider>()) collider->SetEnabled(false);
        _helicopterBody->SetKinematic(false);
        BurstOrExplode(_rotorBreak);
    }

    void StopAndSmoke() {
        _target->StopMove();
        _smokeParticle->SetActive(true);
        const Ref<CustomFollow> follow = _smokeParticle->Add<CustomFollow>();
        _smokeParticle->SetParent(nullptr);
        _smokeParticle->SetLocalAngles({});
        _smokeParticle->SetPosition(_helicopterBody->Object()->Position());
        follow->SetTargetFollow(_helicopterBody->Object());
    }

    void TurnToLook() {
        if (!AnimatorOf(_target->Object())->IsEnabled()) return;
        Tween().LocalRotate(_target->Object(), {0, 180, 0}, 0.5f).Linear();
    }
};

REGISTER_COMPONENT(StageHelicopter)

}  // namespace
