#include "stages/script.h"

namespace {

/// Bars that kick an iron ball on when it strikes them.
class PinBallBar298 final : public Component {
    static constexpr float kStrength = 1500;

    Vec3 _force{};
    FIELDS(_force)

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object || hit.object->Name().find("IronBall") == std::string::npos) return;
        if (const Ref<RigidBody> body = hit.object->Get<RigidBody>()) body->AddForce(_force * kStrength);
    }
};

/// Two mortars each toss an iron ball up and over to the far side. Where the chute on that side has been opened,
/// the ball runs down it to the kicker at its foot before it is let go; else it drops where it lands.
class Stage298 final : public Component {
    static constexpr float kRiseTo = 11.8f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpSeconds = 0.8f;
    static constexpr float kRollSeconds = 0.8f;
    static constexpr Vec3 kOverTheTop{1.68f, 11.8f, -0.54f};
    static constexpr Vec3 kChuteFoot{9.69f, 0.56f, -0.54f};

    Ref<SceneObject> _leftBall;
    Ref<SceneObject> _rightBall;
    Ref<SwitchObject> _leftGun;
    Ref<SwitchObject> _rightGun;
    Ref<SwitchObject> _leftCube;
    Ref<SwitchObject> _rightCube;
    FIELDS(_leftBall, _rightBall, _leftGun, _rightGun, _leftCube, _rightCube)

    bool _isLeftCubeBreak = false;
    bool _isRightCubeBreak = false;

    void Enabled() override {
        ListenWhileEnabled(_leftGun->SwitchEvent, &Stage298::LeftGun_SwitchEvent);
        ListenWhileEnabled(_rightGun->SwitchEvent, &Stage298::RightGun_SwitchEvent);
        ListenWhileEnabled(_leftCube->SwitchEvent, &Stage298::LeftCube_SwitchEvent);
        ListenWhileEnabled(_rightCube->SwitchEvent, &Stage298::RightCube_SwitchEvent);
    }

    void LeftCube_SwitchEvent() { _isLeftCubeBreak = true; }
    void RightCube_SwitchEvent() { _isRightCubeBreak = true; }

    void LeftGun_SwitchEvent() { Toss(_leftBall, 1, _isRightCubeBreak); }
    void RightGun_SwitchEvent() { Toss(_rightBall, -1, _isLeftCubeBreak); }

    /// `side` is 1 for a toss to the right. The far cube is read when the jump ends, so that a cube broken while the
    /// ball is in the air still counts.
    void Toss(Ref<SceneObject> ball, float side, const bool& farCubeBroken) {
        const Vec3 top{side * kOverTheTop.x, kOverTheTop.y, kOverTheTop.z};
        const Vec3 foot{side * kChuteFoot.x, kChuteFoot.y, kChuteFoot.z};
        Tween()
            .Sequence()
            .Append(Tween().LocalMoveY(ball, kRiseTo, kRiseSeconds).Eased(Ease::InSine))
            .Append(Tween().Jump(ball, top, kJumpPower, 1, kJumpSeconds).Linear())
            .Call([this, ball, foot, &farCubeBroken] {
                const Ref<RigidBody> body = ball->Get<RigidBody>();
                if (!farCubeBroken) {
                    body->SetKinematic(false);
                    return;
                }
                Tween().LocalMove(ball, foot, kRollSeconds).Linear().OnComplete([body] { body->SetKinematic(false); });
            });
    }
};

REGISTER_COMPONENT(PinBallBar298)
REGISTER_COMPONENT(Stage298)

}  // namespace
