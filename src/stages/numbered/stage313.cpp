#include "stages/shared/marked_bomb.h"

namespace {

/// A bomb for the fans to blow.
class Bomb313 final : public MarkedBomb<Bomb313> {};

/// The wind in front of a fan. From the first tap, while it is on, it speeds up every body inside whose name holds
/// `_objectName`. Each tap on its lever turns it on or off.
class FanTrigger313 final : public Component {
    /// Change of speed a physics step.
    Vec3 _velocity{};
    Ref<SwitchObject> _lever;
    std::string _objectName;
    bool _isOn = true;
    FIELDS(_velocity, _lever, _objectName, _isOn)

    bool _isStartStage = false;

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &FanTrigger313::Lever_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &FanTrigger313::StartStage);
    }

    void StartStage() { _isStartStage = true; }
    void Lever_SwitchEvent() { _isOn = !_isOn; }

    void TriggerEnter(Ref<Collider> other) override { Blow(other); }
    void TriggerStay(Ref<Collider> other) override { Blow(other); }

    void Blow(Ref<Collider> other) {
        if (!_isStartStage || !_isOn || !other->Object()->NameContains(_objectName)) return;
        // Walls and the ground match an empty name too; only what can move is pushed.
        if (const Ref<RigidBody> body = other->Object()->Get<RigidBody>())
            body->AddForce(_velocity, Push::VelocityChange);
    }
};

/// Two villains, two fans and bombs to drop. The first lever only turns the fans; the second, in a cabinet, makes them
/// blow. A bomb that goes off near a villain kills him, or else near the first fan breaks it. The second death wins.
class Stage313 final : public Component {
    static constexpr float kLeverRest = 210;
    static constexpr float kLeverDegreesPerSecond = 400;
    static constexpr float kLeverTilt = 30;
    static constexpr float kSlowSpin = 1;
    static constexpr float kFastSpin = 0.5f;
    static constexpr float kReach = 2.5f;
    static constexpr float kWinDelay = 2;
    static constexpr int kShots = 7;
    static constexpr int kDoorHint = 3;
    static constexpr int kLever2Hint = 4;

    Ref<SceneObject> _fan1Break;
    Ref<SceneObject> _fan1NoBreak;
    Ref<ParticleSystem> _wind1;
    Ref<ParticleSystem> _wind2;
    Ref<SwitchObject> _lever1;
    Ref<SceneObject> _leverPivot1;
    Ref<SwitchObject> _lever2;
    Ref<SceneObject> _leverPivot2;
    Ref<RotationTween> _fan1Anim;
    Ref<RotationTween> _fan2Anim;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    Ref<SwitchObject> _door;
    Ref<SceneObject> _fanTrigger1;
    FIELDS(_fan1Break, _fan1NoBreak, _wind1, _wind2, _lever1, _leverPivot1, _lever2, _leverPivot2, _fan1Anim, _fan2Anim,
           _enemy1, _enemy2, _door, _fanTrigger1)

    int _deadCount = 0;
    bool _isFan1Broken = false;
    bool _isEnemy1Dead = false;
    bool _isEnemy2Dead = false;

    void Created() override { SetShots(kShots); }

    void Enabled() override {
        ListenWhileEnabled(_lever1->SwitchEvent, &Stage313::Lever1_SwitchEvent);
        ListenWhileEnabled(_lever2->SwitchEvent, &Stage313::Lever2_SwitchEvent);
        ListenWhileEnabled(_door->SwitchEvent, &Stage313::Door_SwitchEvent);
        ListenWhileEnabled(Bomb313::OnBombExplosive, &Stage313::Bomb_OnExplosive);
        ListenWhileEnabled(_enemy1->OnDead, &Stage313::Enemy1_Dead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage313::Enemy2_Dead);
    }

    /// Turns the lever over, the farther from its rest the slower, and then does `then`.
    void TurnLever(Ref<SceneObject> pivot, bool isOn, std::function<void()> then) {
        Tween().Kill(pivot);
        const float seconds = std::abs(kLeverRest - pivot->LocalAngles().z) / kLeverDegreesPerSecond;
        Tween()
            .Rotate(pivot, {0, 0, isOn ? kLeverTilt : -kLeverTilt}, seconds)
            .Linear()
            .Keyed(pivot)
            .OnComplete(std::move(then));
    }

    void Spin(Ref<RotationTween> spin, float cycle) {
        spin->SetDuration(cycle);
        spin->SetEnabled(true);
    }

    void StopFans() {
        if (!_isFan1Broken) _fan1Anim->SetEnabled(false);
        _fan2Anim->SetEnabled(false);
        _wind1->Stop();
        _wind2->Stop();
    }

    void Lever1_SwitchEvent(bool isOn, Ref<SceneObject>) {
        TurnLever(_leverPivot1, isOn, [this, isOn] {
            if (!isOn) return StopFans();
            if (!_isFan1Broken) Spin(_fan1Anim, kSlowSpin);
            Spin(_fan2Anim, kSlowSpin);
        });
    }

    void Lever2_SwitchEvent(bool isOn, Ref<SceneObject>) {
        if (isOn) HintIndicator::ShowAimByIndex(kLever2Hint);
        TurnLever(_leverPivot2, isOn, [this, isOn] {
            if (!isOn) return StopFans();
            Spin(_fan1Anim, kFastSpin);
            Spin(_fan2Anim, kFastSpin);
            if (!_isFan1Broken) _wind1->Play();
            _wind2->Play();
        });
    }

    void Door_SwitchEvent() { HintIndicator::ShowAimByIndex(kDoorHint); }

    // One blast kills at most one villain, and breaks the fan only if it kills nobody.
    void Bomb_OnExplosive(Vec3 at) {
        if (glm::distance(at, _enemy1->Object()->Position()) <= kReach) return _enemy1->DeadWithOutCallGameEnd(true);
        if (glm::distance(at, _enemy2->Object()->Position()) <= kReach) return _enemy2->DeadWithOutCallGameEnd(true);
        if (_isFan1Broken || glm::distance(at, _fan1NoBreak->Position()) > kReach) return;
        _fanTrigger1->SetActive(false);
        _isFan1Broken = true;
        _fan1NoBreak->SetActive(false);
        for (const Ref<SceneObject> piece : _fan1Break->Children()) BurstOrExplode(piece);
    }

    void CountDeath(bool& counted) {
        if (counted) return;
        counted = true;
        if (_deadCount++ == 1) WinAfter(this, kWinDelay);
    }

    void Enemy1_Dead() { CountDeath(_isEnemy1Dead); }
    void Enemy2_Dead() { CountDeath(_isEnemy2Dead); }
};

REGISTER_COMPONENT(Bomb313)
REGISTER_COMPONENT(FanTrigger313)
REGISTER_COMPONENT(Stage313)

}  // namespace
