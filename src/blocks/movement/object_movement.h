#pragma once

#include "blocks/movement/controlable.h"
#include "blocks/movement/path.h"
#include "engine/scene/component.h"

class Animator;

/// Walks a character or moves a prop. Its tweens have the component as their key.
/// With no speed it stands still, and after `Enable(false)`, as at a death, it starts no move.
class ObjectMovement final : public Component, public IControlable {
public:
    enum class MoveState {
        None,
        /// From the first tap, back and forth over the points for ever.
        Path,
        /// To the target position on `ActiveMove`, and back on `DeactiveMove`.
        MoveToPosition,
        /// From the first tap, to the target position and back for ever.
        MoveToPingPong,
        /// A script gives it paths.
        PathManual,
    };

    /// An arrival in `MoveToPingPong`, before the pause.
    Event<> Stand;
    /// The end of `MovePathManual`.
    Event<> MoveDone;
    /// An arrival at the target position or back at the start.
    Event<> MoveToPosDone;

    /// Takes the children of `parent` as the points.
    void SetPathManual(Ref<SceneObject> parent, float speed);
    /// Walks the points once. It does not stop a move that is under way.
    void MovePathManual();
    void StopMove();
    void ActiveMove();
    void DeactiveMove();
    /// Walks to a point, and there sets an integer of the animator and fires a trigger, unless that is "NONE".
    void MoveToPositionCustom(Vec3 position, std::string doneAction, int doneAnim, std::string doneTrigger);
    void UpdateTargetPos(Vec3 position) { _targetPosition = position; }
    void ResetMoveDoneEvent() { MoveDone.Clear(); }
    void Enable(bool enable) override;

    void UpdatePath() { ReadPath(_pathParent, _listPath); }
    // These take the object's present place and angles as the target's.
    void SetTargetPos() { _targetPosition = Object()->Position(); }
    void SetTargetEulerAngle() { _targetEulerAngle = Object()->LocalAngles(); }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { StopMove(); }

    void InitPath();
    void MovePath();
    Routine Move();
    void MoveToPostion();
    void MoveBack();
    void Arrive(void (ObjectMovement::*wayBack)());
    void WalkTo(Vec3 destination, std::function<void()> arrived);
    void CheckRotation(Vec3 direction);
    void CheckRotationNew(Vec3 direction);

    bool IsSwitchedOff() const { return _switchedOff && !IsEnabled(); }
    bool CanMove() const { return _speed > 0 && !IsSwitchedOff(); }
    float SecondsTo(Vec3 point) const { return Distance(Object()->Position(), point) / _speed; }
    /// Its present angles with another yaw.
    Vec3 WithYaw(float yaw) const;
    void ShowWalking(bool walking);

    MoveState _moveState = MoveState::None;
    Ref<SceneObject> _pathParent;
    /// When left empty, the children of `_pathParent`.
    PathPoints _listPath;
    /// Units a second.
    float _speed = 0;
    Vec3 _targetPosition{};
    Vec3 _targetEulerAngle{};
    /// Seconds of rest at each end.
    float _pingpongDelayTime = 0;
    FIELDS(_moveState, _listPath, _speed, _targetPosition, _targetEulerAngle, _pingpongDelayTime)
    OPTIONAL_FIELDS(_pathParent)
    CALLS(MovePathManual, StopMove, ActiveMove, DeactiveMove, UpdateTargetPos, Enable, UpdatePath, SetTargetPos,
          SetTargetEulerAngle)

    RoutineHandle _moveCourotine;
    Vec3 _startPosition{};
    /// Looked up by the first move, so that an idle mover leaves the animation alone.
    Ref<Animator> _animator;
    bool _switchedOff = false;
};
