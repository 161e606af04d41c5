#include "stages/script.h"

namespace {

/// The gas valve lights a fire beside the friend: a second later the villain runs for it, up the stairs and along
/// the landing, and 5 s later the friend dies unless the water has reached the fire. The lever lowers the spike on
/// the landing; once it is low enough, he stops under it instead of running out.
class Stage278 final : public Component {
    static constexpr int kStandPose = 2;
    static constexpr int kRunPose = 3;
    static constexpr float kRunSpeed = 5;
    static constexpr float kEscapeDelay = 1;
    static constexpr float kAllyDelay = 5;
    static constexpr float kWaterReach = 2;
    static constexpr float kWaterLasts = 1;
    static constexpr float kLandingHeight = 6.5f;
    /// Above this the spike has not come down far enough to stop him.
    static constexpr float kSpikeClear = 11;
    static constexpr float kSpikeLow = 7.7f;
    static constexpr float kSpikeSeconds = 5;

    Ref<SceneObject> _fireEff;
    Ref<ParticleSystem> _waterEff;
    Ref<SwitchObject> _pipe;
    Ref<SwitchObject> _gas;
    Ref<SceneObject> _door1;
    Ref<SceneObject> _door2;
    Ref<Enermy> _enemy;
    Ref<Enermy> _ally;
    Ref<ObjectMovement> _enemyMoveComp;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _path1;
    Ref<SceneObject> _path2;
    Ref<SceneObject> _path3;
    Ref<SwitchObject> _lever;
    Ref<SceneObject> _leverPivot;
    Ref<SceneObject> _spike;
    FIELDS(_fireEff, _waterEff, _pipe, _gas, _enemy, _ally, _enemyMoveComp, _enemyAnim, _path1, _path2, _path3, _lever,
           _leverPivot, _spike)
    /// Kept for the scene.
    OPTIONAL_FIELDS(_door1, _door2)

    RoutineHandle _allyRoutine;
    int _moveStep = 0;
    bool _isHasWater = false;

    void Enabled() override {
        ListenWhileEnabled(_pipe->SwitchEvent, &Stage278::Pipe_SwitchEvent);
        ListenWhileEnabled(_gas->SwitchEvent, &Stage278::Gas_SwitchEvent);
        ListenWhileEnabled(_lever->SwitchEvent, &Stage278::Lever_SwitchEvent);
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage278::Enemy_MoveDone);
    }

    void Run(Ref<SceneObject> path) {
        _enemyMoveComp->SetPathManual(path, kRunSpeed);
        _enemyMoveComp->MovePathManual();
    }

    void Gas_SwitchEvent() {
        _fireEff->SetActive(true);
        Start(EscapeCourotine());
        _allyRoutine = Start(AllyDieCourotine());
    }

    Routine EscapeCourotine() {
        co_await Seconds(kEscapeDelay);
        if (_isHasWater) co_return;
        StrikePose(_enemyAnim->Object(), kRunPose);
        Run(_path1);
    }

    Routine AllyDieCourotine() {
        co_await Seconds(kAllyDelay);
        _ally->GameOver(false);
    }

    void Pipe_SwitchEvent() {
        _isHasWater = true;
        _waterEff->Object()->SetActive(true);
        Start(PutOutCourotine());
    }

    /// Whatever burns when the water gets there goes out, and the friend is saved: also a fire lit after the pipe
    /// was opened, as long as that was within the water's reach.
    Routine PutOutCourotine() {
        co_await Seconds(kWaterReach);
        if (_fireEff->IsShown()) {
            for (const Ref<ParticleSystem> flames : _fireEff->GetAllInChildren<ParticleSystem>(Search::All)) {
                flames->Stop();
            }
            _allyRoutine.Stop();
        }
        co_await Seconds(kWaterLasts);
        _isHasWater = false;
    }

    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, {0, 0, -30}, 0.3f).OnComplete([this] {
            Tween().LocalMoveY(_spike, kSpikeLow, kSpikeSeconds);
        });
    }

    void Enemy_MoveDone() {
        const Ref<SceneObject> enemy = _enemyAnim->Object();
        if (_moveStep == 0) {
            StrikePose(enemy, kRunPose);
            SetLocalPosY(_enemy->Object(), kLandingHeight);
            Run(_path2);
        } else if (_moveStep == 1 && _spike->LocalPosition().y > kSpikeClear) {
            StrikePose(enemy, kRunPose);
            Run(_path3);
        } else {
            StrikePose(enemy, kStandPose);
        }
        ++_moveStep;
    }
};

REGISTER_COMPONENT(Stage278)

}  // namespace
