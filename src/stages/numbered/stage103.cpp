/*
 * Runs the crossing as one tween sequence keyed to the stage: the ally walks to the far edge, then
 * the enemy, and the loss follows once he has had time to walk off. Killing that key cancels the
 * steps still to come, the loss included. Frame watches for a walker over an unfilled hole, and
 * starts a shorter sequence when an ally held at the edge finds the hole filled. Breaking the
 * barrel clears the IsFilled flag, which Frame and the edge checks both read.
 */
#include "stages/script.h"
#include "stages/shared/check_barrel_drop.h"

REGISTER_COMPONENT(CheckBarrelDrop103)

namespace {

/// The lady and then the villain walk towards a hole and past it. A barrel can bridge it, and breaking the barrel
/// opens it again under whoever is on it. A walker who finds it open at the far edge stops there.
class Stage103 final : public Component {
    static constexpr float kWalkOffX = -10;
    static constexpr float kDroppedY = -2.2f;
    static constexpr float kDropSeconds = 0.2f;
    static constexpr Vec3 kBarrelPush{0, 0, -200};
    static constexpr float kHintSeconds = 1.5f;
    // Narrows the hole at both ends: from 3 to 5, it counts as 3.05 to 4.95, so a walker halted
    // exactly on the far edge does not fall.
    static constexpr float kEdgeMargin = 0.05f;
    static constexpr int kWalkingPose = 1;
    static constexpr int kStandingPose = 2;

    Ref<SceneObject> _ally;
    Ref<SceneObject> _enemy;
    /// Their world x bound the hole; the walkers come from below the start.
    Ref<SceneObject> _holeStart;
    Ref<SceneObject> _holeEnd;
    Ref<SwitchObject> _barrel;
    Ref<SwitchObject> _sign;
    Ref<Animator> _allyAnim;
    Ref<Animator> _enemyAnim;
    Ref<CheckBarrelDrop103> _barrelCheck;
    /// Units a second.
    float _moveSpeed = 1;
    // _moveSpeed must not be zero, since the walking times are divided by it. With the far edge at
    // -14 and a speed of 2, walking off to -10 takes 4 / 2 = 2 seconds.
    FIELDS(_ally, _enemy, _holeStart, _holeEnd, _barrel, _sign, _allyAnim, _enemyAnim, _barrelCheck, _moveSpeed)

    bool _isBarrelBreak = false;
    bool _isEnemyFalled = false;
    bool _isAllyFalled = false;
    bool _isAllyStuck = false;

    void Enabled() override {
        ListenWhileEnabled(_sign->SwitchEvent, &Stage103::Sign_SwitchEvent);
        ListenWhileEnabled(_barrel->SwitchEvent, &Stage103::Barrel_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage103::StartStage);
    }

    float FarEdge() const { return _holeEnd->Position().x; }
    /// From the far edge on to where they leave the picture.
    float WalkOffSeconds() const { return std::abs(kWalkOffX - FarEdge()) / _moveSpeed; }
    float ToFarEdgeSeconds(Ref<SceneObject> walker) const {
        return std::abs(FarEdge() - walker->Position().x) / _moveSpeed;
    }
    // Nothing here resets _isBarrelBreak, so after a break this stays false even if IsFilled turns
    // true again.
    bool MayPass() const { return !_isBarrelBreak && _barrelCheck->IsFilled; }

    bool IsInHole(Ref<SceneObject> walker) const {
        const float x = walker->Position().x;
        return x > _holeStart->Position().x + kEdgeMargin && x < _holeEnd->Position().x - kEdgeMargin;
    }

    TweenHandle WalkToFarEdge(Ref<SceneObject> walker) {
        return Tween().LocalMoveX(walker, FarEdge(), ToFarEdgeSeconds(walker)).Linear();
    }
    void WalkOff(Ref<SceneObject> walker) { Tween().LocalMoveX(walker, kWalkOffX, WalkOffSeconds()).Linear(); }
    // Goes to a set height rather than down by an amount, so a second call still ends at -2.2.
    void DropIn(Ref<SceneObject> walker) { Tween().LocalMoveY(walker, kDroppedY, kDropSeconds).Eased(Ease::InSine); }

    void StartStage() {
        StrikePose(_allyAnim, kWalkingPose);
        StrikePose(_enemyAnim, kWalkingPose);
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(WalkToFarEdge(_ally))
            .Call([this] { AllyAtFarEdge(); })
            .Append(WalkToFarEdge(_enemy))
            .Call([this] { EnemyAtFarEdge(false); })
            .Interval(WalkOffSeconds())
            .Call([] { Lose(); });
    }

    void AllyAtFarEdge() {
        if (MayPass()) return WalkOff(_ally);
        StrikePose(_allyAnim, kStandingPose);
        _isAllyStuck = true;
        // The enemy's walk and the loss are still queued in this sequence; without the kill he
        // would set off while she stands waiting.
        Tween().Kill(this);
    }

    void EnemyAtFarEdge(bool showHint) {
        if (!MayPass()) {
            StrikePose(_enemyAnim, kStandingPose);
            Tween().Kill(this);
            return;
        }
        // The sequence goes on with an interval of the same length as this walk, so the loss comes
        // as he reaches its end.
        WalkOff(_enemy);
        if (showHint) ShowHintAfter(this, 0.5f, 2);
    }

    void Frame() override {
        if (_isAllyStuck) {
            // While she is held, the checks for falling below are not reached.
            if (!_barrelCheck->IsFilled) return;
            _isAllyStuck = false;
            StrikePose(_allyAnim, kWalkingPose);
            Tween()
                .Sequence()
                .Keyed(this)
                .Call([this] { WalkOff(_ally); })
                .Append(WalkToFarEdge(_enemy))
                .Call([this] { EnemyAtFarEdge(true); })
                .Interval(WalkOffSeconds())
                .Call([] { Lose(); });
            return;
        }
        // The exchange stands last, so the flag is set only when she really falls. It also keeps
        // later frames from starting the drop again, as her x stays within the hole.
        if (IsInHole(_ally) && !_barrelCheck->IsFilled && !std::exchange(_isAllyFalled, true)) {
            StrikePose(_allyAnim, kStandingPose);
            StrikePose(_enemyAnim, kWalkingPose);
            Tween().Kill(this);
            DropIn(_ally);
        }
        if (IsInHole(_enemy) && !_barrelCheck->IsFilled && !std::exchange(_isEnemyFalled, true)) {
            StrikePose(_enemyAnim, kStandingPose);
            Tween().Kill(this);
            DropIn(_enemy);
        }
    }

    void Sign_SwitchEvent() {
        // Once the barrel is gone, the sign brings neither a push nor a hint.
        if (!_barrel) return;
        _barrel->Get<RigidBody>()->AddForce(kBarrelPush);
        ShowHintAfter(this, kHintSeconds, 2);
    }

    void Barrel_SwitchEvent() {
        _isBarrelBreak = true;
        // With this cleared, Frame's next pass also finds a walker in the hole, marks the fall and
        // kills the stage's sequence.
        _barrelCheck->IsFilled = false;
        if (IsInHole(_ally)) {
            StrikePose(_allyAnim, kStandingPose);
            Tween().Kill(TransformOf(_ally));
            StrikePose(_enemyAnim, kWalkingPose);
            Tween().Kill(TransformOf(_enemy));
            DropIn(_ally);
        }
        if (IsInHole(_enemy)) {
            StrikePose(_enemyAnim, kStandingPose);
            Tween().Kill(TransformOf(_ally));
            DropIn(_enemy);
        }
    }
};

REGISTER_COMPONENT(Stage103)

}  // namespace
