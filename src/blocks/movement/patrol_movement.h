#pragma once

#include "blocks/characters/enermy.h"

/// From the first tap, walks a target to and fro along x between two markers, to the left first.
class PatrolMovement final : public Component {
public:
    bool IsStop() const { return _isStop; }
    /// Stopping also stops the walking animation.
    void SetIsStop(bool stop);
    /// Ends the patrol: he looks at the `BadSpring`, and if he stands outside the safe points goes to one.
    void RunToSafePoint();

private:
    void Enabled() override;
    void Disabled() override { SetIsStop(true); }
    void Frame() override;
    void TriggerEnter(Ref<Collider> other) override;
    void TapToStart_TTS();
    Routine SeekSafety();

    Ref<SceneObject> _targetMoveLeft;
    Ref<SceneObject> _targetMoveRight;
    Ref<Enermy> _enermy;
    Ref<SceneObject> _leftSafePoint;
    Ref<SceneObject> _rightSafePoint;
    FIELDS(_targetMoveLeft, _targetMoveRight, _enermy, _leftSafePoint, _rightSafePoint)
    CALLS(SetIsStop, RunToSafePoint)

    bool _isMoveLeft = true;
    bool _isStop = true;
};
