#include "stages/script.h"
#include "stages/shared/charge_wind.h"

namespace {

/// The wind of one fan, which its lever swaps on and off.
class FanTrigger263 final : public ChargeWind {};

/// Three fans blow a charge about while the target walks to the exit. The lever swaps the first two for the third and
/// halts him; pulled back, it swaps them again and sends him on. The charge kills him only from inside the blast box.
class Stage263 final : public Component {
    /// Where the lever's turn is measured from, and how fast it turns: the farther, the slower.
    static constexpr float kLeverRest = 210;
    static constexpr float kLeverDegreesPerSecond = 400;
    /// Once the charge is this low it has left the fans' shelf.
    static constexpr float kChargeDown = 1.5f;

    Ref<SceneObject> _fan1;
    Ref<SceneObject> _fan2;
    Ref<SceneObject> _fan3;
    Ref<ParticleSystem> _wind1;
    Ref<ParticleSystem> _wind2;
    Ref<ParticleSystem> _wind3;
    Ref<SwitchObject> _lever;
    Ref<SceneObject> _leverPivot;
    Ref<SwitchObject> _tnt;
    Ref<Collider> _checkBox;
    Ref<Enermy> _enemy;
    Ref<SceneObject> _enemyDest;
    /// Units a second.
    float _enemySpeed = 5;
    FIELDS(_fan1, _fan2, _fan3, _wind1, _wind2, _wind3, _lever, _leverPivot, _tnt, _checkBox, _enemy, _enemyDest,
           _enemySpeed)

    Ref<TweenComponent> _fan1Anim;
    Ref<TweenComponent> _fan2Anim;
    Ref<TweenComponent> _fan3Anim;
    bool _isShowHint2 = false;
    bool _isShowHint3 = false;

    void Created() override {
        _fan1Anim = TweenOn(_fan1);
        _fan2Anim = TweenOn(_fan2);
        _fan3Anim = TweenOn(_fan3);
    }

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &Stage263::Lever_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage263::StartStage);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage263::TNT_SwitchEvent);
    }

    static void SetFan(Ref<TweenComponent> spin, Ref<ParticleSystem> wind, bool on) {
        spin->SetEnabled(on);
        if (on) {
            wind->Play();
        } else {
            wind->Stop();
        }
    }

    void BlowFirstTwo(bool firstTwo) {
        SetFan(_fan1Anim, _wind1, firstTwo);
        SetFan(_fan2Anim, _wind2, firstTwo);
        SetFan(_fan3Anim, _wind3, !firstTwo);
    }

    void StartStage() {
        BlowFirstTwo(true);
        Walk();
    }

    void Walk() {
        const float to = _enemyDest->Position().x;
        const float seconds = std::abs(to - _enemy->Object()->Position().x) / _enemySpeed;
        Tween().MoveX(_enemy, to, seconds).Eased(Ease::InSine).Keyed(_enemy);
    }

    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) {
        Tween().Kill(_leverPivot);
        // The angle is read in [0, 360) and measured from 210 as it stands, not the short way round.
        const float seconds = std::abs(kLeverRest - _leverPivot->LocalAngles().z) / kLeverDegreesPerSecond;
        Tween()
            .Rotate(_leverPivot, {0, 0, isOn ? 30.0f : -30.0f}, seconds)
            .Linear()
            .Keyed(_leverPivot)
            .OnComplete([this, isOn] {
                if (isOn) {
                    Tween().Kill(_enemy);
                } else {
                    Walk();
                }
                BlowFirstTwo(!isOn);
            });
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> tapped) {
        BlowUpHarmlessly(tapped);
        if (IsInside(_checkBox, _tnt)) _enemy->GameClear(true);
    }

    void Frame() override {
        if (!_isShowHint2 && _tnt->Object()->LocalPosition().y <= kChargeDown) {
            _isShowHint2 = true;
            HintIndicator::ShowAimByIndex(1);
        }
        if (!_isShowHint3 && IsInside(_checkBox, _tnt)) {
            _isShowHint3 = true;
            HintIndicator::ShowAimByIndex(2);
        }
    }
};

REGISTER_COMPONENT(FanTrigger263)
REGISTER_COMPONENT(Stage263)

}  // namespace
