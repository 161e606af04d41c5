#include "stages/script.h"

namespace {

/// Poses of the two people.
enum PoseI100 { Standing = 3, TargetIdle = 5, Kicking = 11 };

/// A boy kicks his ball against a stack of crates, again and again. Shot, the ball flies up to the peg that holds an
/// axe over the target instead, and knocks the axe loose.
class StageI100 final : public Component {
    Ref<Animator> TargetAnimator;
    Ref<Animator> AllyAnimator;
    Ref<SwitchObject> Ball;
    Ref<SceneObject> PointKick;
    Ref<SceneObject> PointShot;
    Ref<RigidBody> AxeRigid;
    Ref<SceneObject> CrateParent;
    FIELDS(TargetAnimator, AllyAnimator, Ball, PointKick, PointShot, AxeRigid, CrateParent)

    RoutineHandle BallKickCour;
    Vec3 StartBallPos{};

    Ref<SceneObject> BallObject() const { return Ball->Object(); }

    void FirstActive() override { StrikePose(TargetAnimator->Object(), TargetIdle); }

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageI100::ActiveStage);
        ListenWhileEnabled(Ball->SwitchEvent, &StageI100::BallGetShot);
    }

    void ActiveStage() { BallKickCour = Start(AllyKick()); }

    /// A hop of the ball, keyed to it, so that a shot can cut it short.
    TweenHandle Hop(Vec3 to, float height, float seconds) {
        return Tween().Jump(BallObject(), to, height, 1, seconds).Linear().Keyed(BallObject());
    }

    /// The ball's spin goes on by itself, whatever becomes of its hop.
    TweenHandle Spin(float degrees, float seconds) {
        return Tween().LocalRotate(BallObject(), {0, 0, degrees}, seconds, Turn::Full).Linear();
    }

    Routine AllyKick() {
        StartBallPos = BallObject()->Position();
        co_await Seconds(0.5f);
        while (true) {
            StrikePose(AllyAnimator->Object(), Kicking);
            co_await Seconds(0.5f);
            StrikePose(AllyAnimator->Object(), Standing);
            Hop(PointKick->Position(), 1.2f, 0.45f);
            Spin(360, 0.45f);
            co_await Seconds(0.45f);
            Tween().ShakePosition(CrateParent, 0.1f, 0.05f, 10);
            Hop(StartBallPos, 1, 0.6f);
            Spin(-360, 0.6f);
            co_await Seconds(0.4f);
            co_await Seconds(1.5f);
        }
    }

    void BallGetShot() {
        StrikePose(AllyAnimator->Object(), Standing);
        BallKickCour.Stop();
        Tween().Kill(BallObject());
        Hop(PointShot->Position(), 1.2f, 0.6f).OnComplete([this] {
            Tween().MoveY(BallObject(), StartBallPos.y, 0.75f).Eased(Ease::InSine);
            AxeRigid->SetKinematic(false);
        });
        BallObject()->SetLocalAngles({});
        Spin(360, 0.6f).Looped(2);
    }
};

REGISTER_COMPONENT(StageI100)

}  // namespace
