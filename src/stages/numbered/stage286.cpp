/*
 * Moves a villain along a scripted swing and decides from his position what a cut rope or a broken
 * block does to him. His moves are all keyed to `_enemy`, so a new one can replace the old after a
 * kill. Shots that come before he is affected only set flags, which are read at the start and on
 * landing. The only ending called here is the loss, once he has run off.
 */
#include "stages/script.h"

namespace {

/// A villain swings on a rope across a pit from the right-hand ledge, lands on a cracked block and runs off to the
/// left. Cut the rope while he is over the pit, and he drops onto the spikes as a spiked bar comes down after him;
/// or break the block under his landing.
class Stage286 final : public Component {
    static constexpr int kPoseStop = 2;
    static constexpr int kPoseRun = 3;
    static constexpr float kStartDelay = 1.5f;
    static constexpr Vec3 kTakeOff{3.4f, 3.8f, -0.65f};
    static constexpr Vec3 kLanding{-4.3f, 3.8f, -0.65f};
    static constexpr float kStandY = 3;
    static constexpr float kDropY = -0.8f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kEscapePause = 0.5f;
    static constexpr float kEscapeTo = -10;
    static constexpr float kEscapeSeconds = 1;
    static constexpr float kSpikeTo = -2.4f;

    Ref<SwitchObject> _fakeRope;
    Ref<SwitchObject> _ropeCube;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _enemy;
    Ref<SceneObject> _spike;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _escapeAnchor;
    FIELDS(_fakeRope, _ropeCube, _breakCube, _enemy, _spike, _start, _end, _enemyAnim, _escapeAnchor)

    bool _isCutRope = false;
    // Read in StartMove, where it keeps him from setting off, and in Land, where it turns the
    // landing into a fall.
    bool _isBreakCube = false;
    bool _isEscape = false;

    void Enabled() override {
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage286::BreakCube_SwitchEvent);
        ListenWhileEnabled(_ropeCube->SwitchEvent, &Stage286::RopeCube_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage286::StartStage);
    }

    void StartStage() { Start(StartMove()); }

    Routine StartMove() {
        co_await Seconds(kStartDelay);
        if (_isCutRope || _isBreakCube) co_return;
        // Jump 0.6 s, swing 1 s, settle 0.3 s: Land comes 3.4 s after the first tap. The swing's
        // negative jump power bends its arc downwards.
        Tween()
            .Sequence()
            .Keyed(_enemy)
            .Append(Tween().LocalJump(_enemy, kTakeOff, 0.2f, 1, 0.6f).Linear())
            .Append(Tween().LocalJump(_enemy, kLanding, -2.5f, 1, 1).Linear())
            .Append(Tween().LocalMoveY(_enemy, kStandY, kSettleSeconds).Eased(Ease::InSine))
            .Call([this] { Land(); });
    }

    void Land() {
        if (_isBreakCube) {
            Drop();
        } else {
            Escape();
        }
    }

    void Drop() { Tween().LocalMoveY(_enemy, kDropY, kSettleSeconds).Eased(Ease::InSine).Keyed(_enemy); }

    // Half a second's pause and a 1 s run lead to Lose, about 4.9 s after the tap if nothing
    // interrupts him.
    void Escape() {
        _isEscape = true;
        StrikePose(_enemyAnim->Object(), kPoseStop);
        Tween()
            .LocalMoveX(_enemy, kEscapeTo, kEscapeSeconds)
            .Linear()
            .Keyed(_enemy)
            .Delayed(kEscapePause)
            .OnStart([this] { StrikePose(_enemyAnim->Object(), kPoseRun); })
            .OnComplete([] { Lose(); });
    }

    void RopeCube_SwitchEvent() { DisableRope(); }

    void DisableRope() {
        _isCutRope = true;
        // Before he sets off there is nothing to kill, and the flag alone makes StartMove give up.
        if (Tween().IsRunning(_enemy)) {
            Tween().Kill(_enemy);
            const float x = _enemy->Position().x;
            // `_end` marks the right edge of the pit and `_start` the left, both in world x. Right
            // of the pit he settles back and stays, as Land is not called; left of it he settles
            // and lands as usual; between them he falls.
            if (x > _end->Position().x) {
                Tween().LocalMoveY(_enemy, kStandY, kSettleSeconds).Eased(Ease::InSine).Keyed(_enemy);
            } else if (x < _start->Position().x) {
                Tween()
                    .LocalMoveY(_enemy, kStandY, kSettleSeconds)
                    .Eased(Ease::InSine)
                    .Keyed(_enemy)
                    .OnComplete([this] { Land(); });
            } else {
                Drop();
            }
        }
        // The bar comes down wherever he is, even if he has not moved yet.
        if (!Tween().IsRunning(_spike)) Tween().LocalMoveY(_spike, kSpikeTo, 0.3f).Linear().Keyed(_spike);
    }

    void BreakCube_SwitchEvent() {
        _isBreakCube = true;
        // Before the escape the flag is enough, since Land will read it. Once he has run left past
        // the anchor, the broken block no longer matters.
        if (!_isEscape || _enemy->Position().x < _escapeAnchor->Position().x) return;
        // Lose hangs on the end of this run, so the run has to be killed before he drops.
        Tween().Kill(_enemy);
        StrikePose(_enemyAnim->Object(), kPoseStop);
        Drop();
    }
};

REGISTER_COMPONENT(Stage286)

}  // namespace
