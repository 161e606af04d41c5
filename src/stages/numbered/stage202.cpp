/*
 * Switch handlers for the floor and the rope replace scripted movement with whatever the moment
 * calls for. The floor handler reads the target's x and facing, then confines him to one side of
 * the gap or lets him fall. The rope handler checks whether he is still up, and picks a resting
 * place or a roll for the ball. They share two flags, set by callbacks when a movement ends, so
 * both the order and the timing of the shots decide the outcome.
 */
#include "stages/script.h"

namespace {

/// The target paces an upper deck with a breakable piece in it, and a heavy ball hangs under the deck. Drop him
/// through the gap first, and the ball cut loose after him rolls over him; cut it while he is still up there, and it
/// settles under the gap and breaks his fall instead.
class Stage202 final : public Component {
    // The deck in his own frame: the gap runs from kHoleLeft to kHoleRight.
    static constexpr float kHoleLeft = -3.55f;
    static constexpr float kHoleRight = 0;
    static constexpr float kFarLeft = -6.4f;
    static constexpr float kFarRight = 6.89f;
    /// Above this he is still up on the deck.
    static constexpr float kDeckHeight = 4;
    static constexpr float kFirstLegSeconds = 4;
    static constexpr float kLeftLegSeconds = 1.2f;
    static constexpr float kRightLegSeconds = 3;
    /// After the break he walks 13 units in 4 s.
    static constexpr float kSecondsPerUnit = 4.0f / 13.0f;
    static constexpr float kFallSeconds = 1;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr Vec3 kFellFacingRight{-3.23f, -3.25f, 7.2f};
    static constexpr Vec3 kFellFacingLeft{0, -3.25f, 7.2f};

    // The ball in its own frame.
    static constexpr float kBallLift = 10.24f;
    static constexpr float kBallStepSeconds = 0.25f;
    static constexpr Vec3 kBallInHole{2.81f, 6.37f, -1};
    static constexpr Vec3 kBallRollStart{2.14f, 6.67f, -1};
    static constexpr Vec3 kBallThrow{20, 3, 0};
    static constexpr float kBallRollEnd = 20.24f;
    static constexpr float kBallRollSeconds = 3.25f;

    List<Ref<Enermy>, 1> enermies;
    Ref<RopeLine> rope;
    Ref<SwitchObject> floorSwitch;
    Ref<SwitchObject> ropeSwitch;
    Ref<SceneObject> ball;
    FIELDS(enermies, rope, floorSwitch, ropeSwitch, ball)

    bool _isTarget1Dead = false;
    bool _isBallOnHole = false;

    Ref<Enermy> Target() const { return enermies.front(); }

    void Enabled() override {
        ListenWhileEnabled(floorSwitch->SwitchEvent, &Stage202::OnFloorBroke);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &Stage202::OnRopeCut);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage202::StartStage);
    }

    bool FacesRight() const { return Target()->Object()->LocalAngles().y == 90; }
    void Face(float yaw) { SetLocalAngleY(Target(), yaw); }

    TweenHandle WalkTo(float x, float seconds) { return Tween().LocalMoveX(Target(), x, seconds).Linear(); }
    float SecondsTo(float from, float to) const { return std::abs(to - from) * kSecondsPerUnit; }

    /// An endless walk: to `there`, turn, back to `back`, turn.
    void Pace(float there, float thereYaw, float back, float backYaw, float legSeconds) {
        TweenSequence pace = Tween().Sequence();
        pace.Looped(kEndless);
        // Nothing here sets the yaw before the first leg, so he must already be facing `there`
        // when this is called.
        pace.Keyed(Target())
            .Append(WalkTo(there, legSeconds))
            .Call([this, thereYaw] { Face(thereYaw); })
            .Append(WalkTo(back, legSeconds))
            .Call([this, backYaw] { Face(backYaw); });
    }

    void StartStage() {
        Target()->WalkSAnimation();
        Pace(kFarRight, -90, kFarLeft, 90, kFirstLegSeconds);
    }

    // Expects him at kFarLeft with yaw 90, as OnFloorBroke leaves him. He goes 2.85 units to
    // kHoleLeft in 1.2 seconds, turns, and comes back in the same time.
    void LoopMoveLeft() { Pace(kHoleLeft, -90, kFarLeft, 90, kLeftLegSeconds); }
    void LoopMoveRight() { Pace(kHoleRight, 90, kFarRight, -90, kRightLegSeconds); }

    void OnFloorBroke() {
        const Ref<Enermy> target = Target();
        // Ends the pacing before the new sequence is keyed by the same target; in the other order
        // the kill would take the new walk with it.
        Tween().Kill(target);
        const float x = target->Object()->LocalPosition().x;
        const bool facesRight = FacesRight();
        TweenSequence walk = Tween().Sequence().Keyed(target);
        // The comparisons here and below are strict, so x equal to kHoleLeft or kHoleRight counts
        // as over the gap and he falls.
        if (x < kHoleLeft) {
            if (facesRight) {
                // Finishes the leg he is on: from x -5 to -3.55 is 1.45 units, about 0.45 seconds.
                // He then turns back, so that both branches end at kFarLeft, where LoopMoveLeft
                // begins.
                walk.Append(WalkTo(kHoleLeft, SecondsTo(x, kHoleLeft)))
                    .Call([this] { Face(-90); })
                    .Append(WalkTo(kFarLeft, kLeftLegSeconds));
            } else {
                walk.Append(WalkTo(kFarLeft, SecondsTo(x, kFarLeft)));
            }
            walk.Call([this] {
                Face(90);
                LoopMoveLeft();
            });
        } else if (x > kHoleRight) {
            if (facesRight) {
                walk.Append(WalkTo(kFarRight, SecondsTo(x, kFarRight)));
            } else {
                // Walking towards the gap from x 2, he needs about 0.62 seconds to reach its edge,
                // then turns back, so both branches end at kFarRight for LoopMoveRight.
                walk.Append(WalkTo(kHoleRight, SecondsTo(x, kHoleRight)))
                    .Call([this] { Face(90); })
                    .Append(WalkTo(kFarRight, kRightLegSeconds));
            }
            walk.Call([this] {
                Face(-90);
                LoopMoveRight();
            });
        } else if (_isBallOnHole) {
            // With the ball in the gap he comes down to local y 0, turns to yaw 180 and goes idle;
            // _isTarget1Dead stays false.
            walk.Append(Tween().LocalMoveY(target, 0, kLandSeconds).Linear())
                .Join(Tween().Rotate(target, {0, 180, 0}, kLandSeconds).Linear())
                .Call([target] { target->IdleAnimation(); });
        } else {
            // His facing picks the landing point and the way he is turned. The death flag waits
            // until the full second of falling is over.
            walk.Append(
                    Tween().LocalMove(target, facesRight ? kFellFacingRight : kFellFacingLeft, kFallSeconds).Linear())
                .Join(Tween().Rotate(target, {90, facesRight ? 90.0f : -90.0f, 0}, kFallSeconds).Linear())
                .Call([this] { _isTarget1Dead = true; });
        }
    }

    void OnRopeCut() {
        TweenSequence drop =
            Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(ball, kBallLift, kBallStepSeconds));
        // Height is tested as well as the flag because the flag is set only when the fall ends.
        // Once he is at local y 4 or lower, the ball already takes the rolling branch.
        if (!_isTarget1Dead && Target()->Object()->LocalPosition().y > kDeckHeight) {
            drop.Append(Tween().LocalMove(ball, kBallInHole, kBallStepSeconds)).Call([this] {
                // Set half a second after the cut, when two steps of 0.25 seconds are done. A
                // floor broken under him before that still drops him all the way.
                _isBallOnHole = true;
                ball->SetLayer(0);
                if (const Ref<HurtObject> bleeding = ball->Get<HurtObject>()) DestroyComponent(bleeding);
            });
            return;
        }
        drop.Append(Tween().LocalMove(ball, kBallRollStart, kBallStepSeconds)).Call([this] {
            ball->Get<RigidBody>()->SetVelocity(kBallThrow);
            TweenSequence roll = Tween().Sequence().Keyed(this);
            // This tween writes x alone, so the upward part of the throw is left to the rigid
            // body, while the ball makes one full turn about world z.
            roll.Append(Tween().LocalMoveX(ball, kBallRollEnd, kBallRollSeconds))
                .Join(Tween().Rotate(ball, {0, 0, -360}, kBallRollSeconds, Turn::AboutWorldAxes));
        });
    }
};

REGISTER_COMPONENT(Stage202)

}  // namespace
