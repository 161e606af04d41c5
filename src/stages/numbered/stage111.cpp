#include "stages/script.h"
#include "stages/shared/check_barrel_drop.h"

namespace {

/// Two villains. The first paces over a cracked cube that covers a hole; shot while he is over the hole, it drops
/// him in, and the second sets off to escape through the door, unless a barrel blocks his way after the first leg.
class Stage111 final : public Component {
    static constexpr int kWalking = 1;
    static constexpr int kStanding = 2;
    static constexpr Vec3 kInTheHole{-2.8f, -2, 7.2f};
    static constexpr float kDropSeconds = 0.7f;
    static constexpr Vec3 kOnHisBack{90, 90, 0};
    static constexpr float kTurnSeconds = 0.6f;
    static constexpr float kTurnDelay = 0.1f;
    static constexpr int kThroughTheDoor = 2;
    static constexpr Vec3 kDoorOpen{0, 120, 0};
    static constexpr float kDoorSeconds = 0.2f;

    Ref<ObjectMovement> _enemy1;
    Ref<ObjectMovement> _enemy2;
    Ref<Animator> _enemyAnim1;
    Ref<Animator> _enemyAnim2;
    Ref<SwitchObject> _breakCube1;
    List<Ref<SceneObject>> _listPath;
    List<float> _listSpeed;
    List<float> _listDelay;
    List<int> _listAnim;
    Ref<SceneObject> _holeStart;
    Ref<SceneObject> _holeEnd;
    Ref<SceneObject> _door;
    Ref<CheckBarrelDrop103> _dropCheck;
    int _deadCout = 0;
    int _step = 0;
    bool _isEnemyFalled = false;
    FIELDS(_enemy1, _enemy2, _enemyAnim1, _enemyAnim2, _breakCube1, _listPath, _listSpeed, _listDelay, _listAnim,
           _holeStart, _holeEnd, _door, _dropCheck, _deadCout, _step, _isEnemyFalled)

    /// Set once the second villain has been sent on his way.
    bool _hasSetOff = false;

    void FirstActive() override { _enemyAnim1->StrikePose(kStanding); }

    void Enabled() override {
        ListenWhileEnabled(Enermy::Dead, &Stage111::Enermy_Dead);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage111::StartStage);
        ListenWhileEnabled(_enemy2->MoveDone, &Stage111::Enemy2_MoveDone);
        ListenWhileEnabled(_breakCube1->SwitchEvent, &Stage111::BreakCube1_SwitchEvent);
    }

    void StartStage() { _enemyAnim1->StrikePose(kWalking); }

    bool IsInHole(Ref<SceneObject> obj) const {
        const float x = obj->Position().x;
        return x >= _holeStart->Position().x && x <= _holeEnd->Position().x;
    }

    void BreakCube1_SwitchEvent() {
        const Ref<SceneObject> first = _enemy1->Object();
        _enemy1->StopMove();
        _enemyAnim1->StrikePose(kStanding);
        if (!IsInHole(first) || _isEnemyFalled) return;
        _isEnemyFalled = true;
        Tween().LocalMove(first, kInTheHole, kDropSeconds).Linear();
        Tween()
            .LocalRotate(first, kOnHisBack, kTurnSeconds, Turn::Full)
            .Linear()
            .Delayed(kTurnDelay)
            .OnComplete([this] {
                // A death may have sent him off already: he starts this leg afresh rather than walk two at once.
                _enemy2->StopMove();
                StartLeg();
            });
    }

    void StartLeg() {
        _hasSetOff = true;
        _enemyAnim2->StrikePose(_listAnim[_step]);
        _enemy2->SetPathManual(_listPath[_step], _listSpeed[_step]);
        _enemy2->MovePathManual();
    }

    void Enemy2_MoveDone() {
        const int s = _step;
        _enemyAnim2->StrikePose(kStanding);
        if (s == kThroughTheDoor) {
            Lose();
            return;
        }
        if (s == 0 && _dropCheck->IsFilled) return;
        Start(UpdatePathCourotine(_listDelay[s]));
    }

    Routine UpdatePathCourotine(float delay) {
        co_await Seconds(delay);
        ++_step;
        if (_step == kThroughTheDoor) Tween().LocalRotate(_door, kDoorOpen, kDoorSeconds);
        if (_step < static_cast<int>(_listPath.size())) StartLeg();
    }

    void Enermy_Dead() {
        ++_deadCout;
        if (_deadCout == 1) {
            // Once he is on his way, the first death sends him nowhere else.
            if (!_hasSetOff) _enemy2->MovePathManual();
        } else if (_deadCout == 2) {
            StopRoutines();
            Invoke(this, 2, [] { Win(); });
        }
    }
};

REGISTER_COMPONENT(Stage111)

}  // namespace
