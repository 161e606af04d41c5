/*
 * Turns shots at the switches into water, fumes and umbrella changes, and keeps a poison clock for
 * each character. The handlers set the flags and start the effects; Frame reads _isPoison and
 * whether the umbrella is shown, adds up the seconds and ends the game at a limit. The umbrella
 * changes through two delayed routines, whose handles let the lever cancel one before it starts
 * the other. The barrel pipe ends the fumes for good, since Pipe1_SwitchEvent then does nothing.
 */
#include "stages/script.h"

namespace {

/// A villain and a woman under three pipes. The poison pipe fills the room with fumes: he dies of 4 s of them, and she
/// of 3.8 s spent without her umbrella, which she opens a second after the water pipe sprays on her. The lever shuts
/// the water off and on again; the barrel pipe carries the poison away, into a barrel.
class Stage290 final : public Component {
    // Her limit is the lower, so without the umbrella she is lost 0.2 s before he dies. If the
    // water sprays 2 s after the fumes start, the umbrella opens at 3 s, her clock halts near 3.0
    // and his runs on to 4.0.
    static constexpr float kAllyPoisonSeconds = 3.8f;
    static constexpr float kEnemyPoisonSeconds = 4.0f;
    static constexpr int kPoseIdle = 2;
    static constexpr int kPoseUmbrella = 12;

    Ref<SwitchObject> _pipe1;
    Ref<SwitchObject> _pipe2;
    Ref<SwitchObject> _barrelPipe;
    Ref<SwitchObject> _lever;
    Ref<SceneObject> _leverPivot;
    Ref<Enermy> _enemy;
    Ref<Enermy> _ally;
    Ref<Animator> _allyAnim;
    Ref<SceneObject> _umbrella;
    Ref<ParticleSystem> _water;
    Ref<ParticleSystem> _poison1;
    Ref<ParticleSystem> _poison2;
    Ref<SceneObject> _enemyDieEff;
    Ref<SceneObject> _allyDieEff;
    Ref<SceneObject> _waterHole;
    Ref<SceneObject> _poisonHole1;
    Ref<SceneObject> _poisonHole2;
    Ref<SceneObject> _pipeHole1On;
    Ref<SceneObject> _pipeHole2On;
    Ref<SceneObject> _pipeHole1Off;
    Ref<SceneObject> _pipeHole2Off;
    FIELDS(_pipe1, _pipe2, _barrelPipe, _lever, _leverPivot, _enemy, _ally, _allyAnim, _umbrella, _water, _poison1,
           _poison2, _enemyDieEff, _allyDieEff, _waterHole, _poisonHole1, _poisonHole2, _pipeHole1On, _pipeHole2On,
           _pipeHole1Off, _pipeHole2Off)

    RoutineHandle _waterResumRoutine;
    RoutineHandle _useUmbrellaRoutine;
    RoutineHandle _hideUmbrellaRoutine;
    bool _isBreakWaterPipe = false;
    bool _isPoison = false;
    bool _isBreakBarrel = false;
    float _enemyPoisonTime = 0;
    float _allyPoisonTime = 0;
    bool _isAllyDead = false;
    bool _isEnemyDead = false;

    void Enabled() override {
        ListenWhileEnabled(_pipe1->SwitchEvent, &Stage290::Pipe1_SwitchEvent);
        ListenWhileEnabled(_pipe2->SwitchEvent, &Stage290::Pipe2_SwitchEvent);
        ListenWhileEnabled(_lever->SwitchEvent, &Stage290::Lever_SwitchEvent);
        ListenWhileEnabled(_barrelPipe->SwitchEvent, &Stage290::BarrelPipe_SwitchEvent);
    }

    // Growth ends 5.5 s after the call. The other handlers find this tween by the pool's transform
    // to kill, pause or resume it.
    void GrowPool(Ref<SceneObject> pool) { Tween().Scale(pool, {5, 1, 3}, 5).Eased(Ease::OutSine).Delayed(0.5f); }

    void Pipe1_SwitchEvent() {
        if (_isBreakBarrel) return;
        GrowPool(_poisonHole1);
        _enemyDieEff->SetActive(true);
        _isPoison = true;
        _poison2->Play();
    }

    void Pipe2_SwitchEvent() {
        _isBreakWaterPipe = true;
        _water->Play();
        GrowPool(_waterHole);
        _useUmbrellaRoutine = Start(UseUmbrella());
    }

    void BarrelPipe_SwitchEvent() {
        GrowPool(_poisonHole2);
        if (Tween().IsRunning(TransformOf(_poisonHole1))) Tween().Kill(TransformOf(_poisonHole1));
        _isPoison = false;
        _isBreakBarrel = true;
        _poison2->Stop();
        _poison1->Play();
        _enemyDieEff->SetActive(false);
        _allyDieEff->SetActive(false);
        _pipeHole1On->SetActive(false);
        _pipeHole1Off->SetActive(true);
    }

    /// On means the water is off.
    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) {
        _pipeHole2On->SetActive(!isOn);
        _pipeHole2Off->SetActive(isOn);
        // Water and umbrella wait for the lever to finish turning, so the flags are read 0.3 s
        // after the shot.
        Tween().Rotate(_leverPivot, {0, 0, isOn ? -30.0f : 30.0f}, 0.3f).OnComplete([this, isOn] {
            if (isOn) {
                _water->Stop();
                // Otherwise a resume still waiting out its half second would set the pool growing
                // with the water off.
                _waterResumRoutine.Stop();
                Tween().Pause(TransformOf(_waterHole));
                // In fumes the umbrella stays, or its pending opening goes ahead: closing it would
                // start her clock again.
                if (_isPoison) return;
                _useUmbrellaRoutine.Stop();
                _hideUmbrellaRoutine = Start(HideUmbrella());
            } else if (_isBreakWaterPipe) {
                // A close still pending would shut the umbrella in the middle of the wait to open
                // it.
                _hideUmbrellaRoutine.Stop();
                _waterResumRoutine = Start(ResumeWater());
                _water->Play();
                _useUmbrellaRoutine = Start(UseUmbrella());
            }
        });
    }

    Routine UseUmbrella() {
        co_await Seconds(1);
        StrikePose(_allyAnim->Object(), kPoseUmbrella);
        _umbrella->SetActive(true);
    }

    Routine HideUmbrella() {
        co_await Seconds(1);
        StrikePose(_allyAnim->Object(), kPoseIdle);
        _umbrella->SetActive(false);
    }

    Routine ResumeWater() {
        co_await Seconds(0.5f);
        Tween().Resume(TransformOf(_waterHole));
    }

    void Frame() override {
        if (!_isPoison) return;
        const float step = Time::Delta();
        if (_umbrella->IsShown()) {
            _allyDieEff->SetActive(false);
        } else {
            _allyDieEff->SetActive(true);
            _allyPoisonTime += step;
        }
        // She is tested first, so if one long frame takes both past their limits, her loss is
        // reported before his death. The exchange reports each once, though the clocks run on.
        if (_allyPoisonTime >= kAllyPoisonSeconds && !std::exchange(_isAllyDead, true)) _ally->GameOver(false);
        _enemyPoisonTime += step;
        if (_enemyPoisonTime >= kEnemyPoisonSeconds && !std::exchange(_isEnemyDead, true)) _enemy->GameClear(false);
    }
};

REGISTER_COMPONENT(Stage290)

}  // namespace
