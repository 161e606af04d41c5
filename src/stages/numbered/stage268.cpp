#include "stages/script.h"

namespace {

/// The ball's collider, a trigger until it means to hit something.
void SetSolid(Ref<SceneObject> object, bool solid) {
    if (const Ref<Collider> collider = object->Get<Collider>()) collider->SetTrigger(!solid);
}

void SetBodyKinematic(Ref<SceneObject> object, bool kinematic) {
    if (const Ref<RigidBody> body = object->Get<RigidBody>()) body->SetKinematic(kinematic);
}

/// A ball that falls onto the catapult's arm. A low arm it slams down, flinging the TNT off the other end at the
/// villain; on a high arm it comes to rest and rides along.
class BallStage268 final : public Component {
    Ref<SceneObject> platform;
    Ref<SceneObject> tnt;
    Ref<SceneObject> target;
    FIELDS(platform, tnt, target)

    static constexpr float kHighArm = 5;
    static constexpr float kTilt = -28;
    static constexpr float kTiltSeconds = 0.15f;
    static constexpr Vec3 kBesideTarget{0.5f, 0.75f, -0.5f};
    static constexpr float kJumpPower = 3;
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kSpin = -388;

    void Disabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> arm = other->Object();
        if (!arm || arm->Name() != "Platform") return;
        if (arm->LocalPosition().y > kHighArm) {
            SetBodyKinematic(Object(), true);
            Object()->SetLocalAngles({});
            if (platform) Object()->SetParent(platform);
            return;
        }
        SetSolid(Object(), true);
        // The arm or the TNT may have been blown away by now: whatever is left still moves.
        TweenSequence toss = Tween().Sequence().Keyed(this);
        if (platform) toss = toss.Append(Tween().LocalRotate(platform, {0, 0, kTilt}, kTiltSeconds).Linear());
        if (tnt && target) {
            toss =
                toss.Join(Tween().Jump(tnt, target->Position() + kBesideTarget, kJumpPower, 1, kFlightSeconds).Linear())
                    .Join(Tween().LocalRotate(tnt, {0, 0, kSpin}, kFlightSeconds, Turn::AboutOwnAxes));
        }
        toss.Call([this] {
            if (tnt) SetBodyKinematic(tnt, false);
        });
    }
};

/// A catapult arm on a ram carries the TNT. The ram lowers and tilts it, the rope drops the ball on it, and the
/// TNT lands at the villain's feet, to be blown up there.
class Stage268 final : public Component {
    static constexpr float kLowArm = 2.75f;
    static constexpr float kLowTnt = 3.631f;
    static constexpr float kMoveSeconds = 0.5f;
    /// The tilt is made only when the arm carries nothing extra: a ball that has come to rest on it counts.
    static constexpr int kBareArmParts = 5;
    static constexpr float kTilt = 28;
    static constexpr float kTiltedTnt = 3.02f;
    static constexpr float kTiltSeconds = 0.1f;

    Ref<SceneObject> platform;
    Ref<SceneObject> tnt;
    Ref<BallStage268> ball;
    Ref<SwitchObject> cylinder;
    Ref<SwitchObject> switchRope;
    Ref<RopeLine> rope;
    FIELDS(platform, tnt, ball, cylinder, switchRope, rope)

    Ref<SwitchObject> _tntSwitch;
    Ref<SwitchObject> _platformSwitch;

    void Enabled() override {
        _tntSwitch = tnt->Get<SwitchObject>();
        _platformSwitch = platform->Get<SwitchObject>();
        ListenWhileEnabled(cylinder->SwitchEvent, &Stage268::OnSwichTurn);
        ListenWhileEnabled(switchRope->SwitchEvent, &Stage268::OnSwichTurn);
        if (_tntSwitch) ListenWhileEnabled(_tntSwitch->SwitchEvent, &Stage268::OnSwichTurn);
        if (_platformSwitch) ListenWhileEnabled(_platformSwitch->SwitchEvent, &Stage268::OnSwichTurn);
    }

    static int CountActive(Ref<SceneObject> object) {
        int count = 1;
        for (const Ref<SceneObject> child : object->Children()) {
            if (child->IsActive()) count += CountActive(child);
        }
        return count;
    }

    void OnSwichTurn(bool, Ref<SceneObject> obj) {
        if (tnt && obj == tnt) TntTapped();
        if (switchRope && obj == switchRope->Object() && tnt && ball) SetSolid(ball->Object(), false);
        if (cylinder && obj == cylinder->Object()) MovePlatform();
        if (platform && obj == platform && tnt) {
            if (const Ref<RigidBody> body = tnt->Get<RigidBody>()) {
                body->SetKinematic(false);
                body->SetFrozen(Freeze::None);
            }
        }
    }

    void TntTapped() {
        // Once only: the TNT's switch is heard no more. Each step skips what has gone in the meantime.
        if (_tntSwitch) _tntSwitch->SwitchEvent.Remove(this, &Stage268::OnSwichTurn);
        if (platform) SetBodyKinematic(platform, false);
        if (ball) {
            ball->Object()->SetParent(Object());
            SetSolid(ball->Object(), true);
            SetBodyKinematic(ball->Object(), false);
        }
        if (tnt->LocalPosition().x < 0 && _platformSwitch) _platformSwitch->TriggerSwitch();
    }

    void MovePlatform() {
        if (!platform) return;
        TweenSequence move =
            Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(platform, kLowArm, kMoveSeconds).Linear());
        if (tnt) move = move.Join(Tween().LocalMoveY(tnt, kLowTnt, kMoveSeconds).Linear());
        if (CountActive(platform) != kBareArmParts) return;
        move = move.Append(Tween().LocalRotate(platform, {0, 0, kTilt}, kTiltSeconds).Linear());
        if (tnt) {
            move.Join(Tween().LocalMoveY(tnt, kTiltedTnt, kTiltSeconds).Linear())
                .Join(Tween().LocalRotate(tnt, {0, 0, kTilt}, kTiltSeconds).Eased(Ease::OutQuad));
        }
    }
};

REGISTER_COMPONENT(BallStage268)
REGISTER_COMPONENT(Stage268)

}  // namespace
