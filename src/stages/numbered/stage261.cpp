#include "stages/script.h"

namespace {

/// A saw that goes up and down on a fixed cycle from the first tap, and tells at each end whether it is out of the
/// way: true at its upper end.
class Saw261 final : public Component {
public:
    Event<bool> OnMoveDone;

    /// Twice as fast from now on.
    void IncreaseSpeed() { _sqn.TimeScaled(2); }

private:
    static constexpr float kWait = 2;
    static constexpr float kTravel = 2;

    bool _isLeft = true;
    /// Local heights: in the way, and out of it.
    float _start = 18.5f;
    float _dest = 22.5f;
    FIELDS(_isLeft, _start, _dest)

    TweenSequence _sqn;

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &Saw261::StartStage); }
    void Disabled() override { Tween().Kill(this); }

    void StartStage() {
        const bool upFirst = _isLeft;
        _sqn = Tween().Sequence().Keyed(this);
        _sqn.Interval(kWait)
            .Append(Tween().LocalMoveY(Object(), upFirst ? _dest : _start, kTravel).Linear())
            .Call([this, upFirst] { OnMoveDone(upFirst); })
            .Interval(kWait)
            .Append(Tween().LocalMoveY(Object(), upFirst ? _start : _dest, kTravel).Linear())
            .Call([this, upFirst] { OnMoveDone(!upFirst); })
            .Looped(kEndless);
    }
};

/// A thief steps past two saws, one stop at a time while the saw ahead is up, takes a diamond at the second stop
/// and escapes, which loses. Breaking the floor ends his advance, and drops him if he stands over it.
class Stage261 final : public Component {
    static constexpr Vec3 kLeverDown{0, 0, -30};
    static constexpr float kLeverSeconds = 0.3f;
    static constexpr float kDropTo = 1.7f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kStepSeconds = 1.5f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kHoldSeconds = 0.8f;
    static constexpr Vec3 kFacingTheCase{0, 0, 0};
    static constexpr Vec3 kFacingOn{0, -90, 0};
    static constexpr int kWalkPose = 1;
    static constexpr int kStandPose = 2;

    Ref<SwitchObject> _lever;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _leverPivot;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<SceneObject> _enemy;
    Ref<Animator> _enemyAnim;
    List<Ref<SceneObject>, 4> _listPath;
    Ref<Saw261> _saw1;
    Ref<Saw261> _saw2;
    Ref<SceneObject> _diamond;
    Ref<SceneObject> _hand;
    Ref<ObjectMovement> _enemyMove;
    int _step = 0;
    bool _isBreakCube = false;
    bool _canMove = true;
    FIELDS(_lever, _breakCube, _leverPivot, _start, _end, _enemy, _enemyAnim, _listPath, _saw1, _saw2, _diamond, _hand,
           _enemyMove, _step, _isBreakCube, _canMove)

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &Stage261::Lever_SwitchEvent);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage261::BreakCube_SwitchEvent);
        ListenWhileEnabled(_saw1->OnMoveDone, &Stage261::Saw1_MoveDone);
        ListenWhileEnabled(_saw2->OnMoveDone, &Stage261::Saw2_MoveDone);
        ListenWhileEnabled(_enemyMove->MoveDone, &Stage261::Enemy_MoveDone);
    }

    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, kLeverDown, kLeverSeconds).OnComplete([this] {
            _saw1->IncreaseSpeed();
            _saw2->IncreaseSpeed();
        });
    }

    void BreakCube_SwitchEvent() {
        _isBreakCube = true;
        const float x = _enemy->Position().x;
        if (x < _start->Position().x || x > _end->Position().x) return;
        Tween().LocalMoveY(_enemy, kDropTo, kDropSeconds).Eased(Ease::InSine);
    }

    void Saw1_MoveDone(bool isSafe) {
        if (_step == 0 || _step == 3) Advance(isSafe);
    }

    void Saw2_MoveDone(bool isSafe) {
        if (_step == 1 || _step == 2) Advance(isSafe);
    }

    void Advance(bool isSafe) {
        if (_isBreakCube || !_canMove || !isSafe) return;
        StrikePose(_enemyAnim, kWalkPose);
        Tween().MoveX(_enemy, _listPath[_step]->Position().x, kStepSeconds).Linear().OnComplete([this] { Arrive(); });
        ++_step;
    }

    void Arrive() {
        if (_step == 1) HintIndicator::ShowAimByIndex(1);
        if (_step == 4) _enemyMove->MovePathManual();
        StrikePose(_enemyAnim, kStandPose);
        if (_step != 2) return;
        // A line that this stage has always logged; it stays.
        Log::Debug("test");
        HintIndicator::ShowAimByIndex(1);
        TakeDiamond();
    }

    void TakeDiamond() {
        _canMove = false;
        Tween().Rotate(_enemy, kFacingTheCase, kTurnSeconds).Linear().OnComplete([this] {
            _diamond->SetPosition(_hand->Position());
            _diamond->SetParent(_hand);
            Tween().Rotate(_enemy, kFacingOn, kTurnSeconds).Linear().Delayed(kHoldSeconds).OnComplete([this] {
                _canMove = true;
            });
        });
    }

    void Enemy_MoveDone() { Lose(); }
};

REGISTER_COMPONENT(Saw261)
REGISTER_COMPONENT(Stage261)

}  // namespace
