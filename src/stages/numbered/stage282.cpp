/*
 * Counts the boxes that land on a floating buoy and drowns the man on it when enough arrive close
 * together. One component holds three stacks still and lets each fall when its switch goes; the
 * other sinks and rises with its count, and runs the death and the win itself. They share one
 * flag, raised when the middle switch goes after both side ones and read by the buoy as each new
 * box arrives.
 */
#include "framework/names.h"
#include "stages/script.h"

namespace {

/// A lifebuoy that each falling box pushes down a step; it floats up a step every 0.25 s without a new box. Once
/// allowed, an eighth box at once drowns the target on it.
class LifebouyStage282 final : public Component {
public:
    // Raised by Stage282 and not lowered again here. It is read only as a new box arrives, so
    // boxes already counted do not drown anyone until another one lands.
    bool IsAbleToDie = false;

private:
    static constexpr int kBoxesToDrown = 7;
    static constexpr float kStepDown = -0.1f;
    static constexpr float kRiseEvery = 0.25f;
    static constexpr float kDrownAfter = 1.5f;
    static constexpr float kWinAfter = 1.5f;
    static constexpr float kShakeSeconds = 1.5f;

    Ref<Enermy> target;
    int _numberOfFallenBox = 0;
    float _destinationY = 0;
    float _timeCount = 0;
    bool _isDead = false;
    bool _isDrown = false;
    // Boxes already counted. None is taken out, so a box that leaves the trigger and enters again
    // weighs only once.
    List<Ref<SceneObject>> _collidedObjects;
    FIELDS(target, IsAbleToDie, _numberOfFallenBox, _destinationY, _timeCount, _isDead, _isDrown, _collidedObjects)

    Ref<PositionTween> _tweener;

    void Enabled() override { _tweener = Get<PositionTween>(); }
    void Disabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> box = other->Object();
        if (box->Tag() != Tags::USE_OBJECT || std::ranges::find(_collidedObjects, box) != _collidedObjects.end())
            return;
        _collidedObjects.push_back(box);
        // The increment comes first, so boxes count even while drowning is not allowed. They must
        // outpace the rise: six boxes and one step up leave 5, and three more are then needed to
        // reach 8.
        if (++_numberOfFallenBox > kBoxesToDrown && IsAbleToDie) {
            // Also stops the rise in Frame, which holds the buoy down until Drown.
            _isDead = true;
            Invoke(this, kDrownAfter, [this] { Drown(); });
        }
        _destinationY = _numberOfFallenBox * kStepDown;
        if (_tweener && _tweener->IsEnabled()) _tweener->SetEnabled(false);
        // The wait for the next rise starts over with each new box.
        _timeCount = 0;
    }

    void Drown() {
        target->DeadWithOutCallGameEnd(false);
        _isDrown = true;
        const Ref<SceneObject> man = target->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().ShakePosition(man, kShakeSeconds, 0.25f, 10, 90, true))
            .Join(Tween().ShakeRotation(man, kShakeSeconds, 5, 10, 90, true));
        Invoke(this, kWinAfter, [] { Win(); });
    }

    void Frame() override {
        const Ref<SceneObject> buoy = Object();
        // Covers a tenth of the remaining gap per frame: from 0 towards -0.1 it moves 0.01, then
        // 0.009. The pace therefore follows the frame rate.
        AddLocalPosY(buoy, (_destinationY - buoy->LocalPosition().y) / 10);
        if (!_isDead && _numberOfFallenBox > 0) {
            _timeCount += Time::Delta();
            if (_timeCount > kRiseEvery) {
                _timeCount = 0;
                _destinationY = --_numberOfFallenBox * kStepDown;
            }
        }
        if (_isDrown) {
            // Without its load the buoy eases back up to 0. This is set again every frame, so a
            // late box pulls it down for one frame at most.
            _destinationY = 0;
            if (_tweener) _tweener->SetEnabled(false);
        }
    }
};

/// Three stacks of boxes over the lifebuoy: the side switches tip their platforms, the middle one drops its stack,
/// and lets the target drown only once both side switches are gone.
class Stage282 final : public Component {
    static constexpr float kTipSeconds = 0.25f;

    Ref<SceneObject> leftPlatformAnchor;
    Ref<SceneObject> rightPlatformAnchor;
    Ref<SwitchObject> leftSwitch;
    Ref<SwitchObject> rightSwitch;
    Ref<SwitchObject> midSwitch;
    List<Ref<RigidBody>> leftRigidbodies;
    List<Ref<RigidBody>> rightRigidbodies;
    List<Ref<RigidBody>> midRigidbodies;
    Ref<SceneObject> env;
    Ref<LifebouyStage282> lifebouy;
    FIELDS(leftPlatformAnchor, rightPlatformAnchor, leftSwitch, rightSwitch, midSwitch, leftRigidbodies,
           rightRigidbodies, midRigidbodies, env, lifebouy)

    void Enabled() override {
        for (const Ref<SwitchObject> each : {leftSwitch, rightSwitch, midSwitch})
            ListenWhileEnabled(each->SwitchEvent, &Stage282::OnSwitchTurn);
        for (const auto* stack : {&leftRigidbodies, &rightRigidbodies, &midRigidbodies}) {
            for (const Ref<RigidBody> body : *stack) body->SetKinematic(true);
        }
    }

    void Release(const std::vector<Ref<RigidBody>>& stack) {
        for (const Ref<RigidBody> body : stack) {
            body->SetKinematic(false);
            body->Object()->SetParent(env);
        }
    }

    void Tip(Ref<SceneObject> anchor, float angle, const std::vector<Ref<RigidBody>>& stack) {
        Tween().Sequence().Keyed(this).Append(Tween().LocalRotate(anchor, {0, 0, angle}, kTipSeconds));
        Release(stack);
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        if (leftSwitch && obj == leftSwitch->Object()) Tip(leftPlatformAnchor, -50, leftRigidbodies);
        if (rightSwitch && obj == rightSwitch->Object()) Tip(rightPlatformAnchor, 50, rightRigidbodies);
        if (midSwitch && obj == midSwitch->Object()) {
            Release(midRigidbodies);
            // Tested only at this moment: if the middle switch goes first, shooting the side ones
            // later does not raise the flag.
            if (!leftSwitch && !rightSwitch) lifebouy->IsAbleToDie = true;
        }
    }
};

REGISTER_COMPONENT(LifebouyStage282)
REGISTER_COMPONENT(Stage282)

}  // namespace
