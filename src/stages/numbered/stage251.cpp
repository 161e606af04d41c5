#include "stages/script.h"

namespace {

/// Two balls hang on ropes over a floor that can be broken. A rope cut after the floor has gone sends its ball down
/// to a throw trigger, which flings it at the far side; cut before, that trigger is gone for good.
class Stage251 final : public Component {
    List<Ref<SwitchObject>> switchRopes;
    List<Ref<RopeLine>> ropes;
    List<Ref<SceneObject>> balls;
    Ref<SwitchObject> floorSwitch;
    /// Entry 0 is shown or hidden by rope piece 1, entry 1 by rope piece 0.
    List<Ref<SceneObject>, 2> triggers;
    bool _isFloorBroken = false;
    FIELDS(switchRopes, ropes, balls, floorSwitch, triggers, _isFloorBroken)

    void Enabled() override {
        ListenToSwitches(this, switchRopes, &Stage251::OnRopeCut);
        ListenWhileEnabled(floorSwitch->SwitchEvent, &Stage251::OnFloorBreak);
    }

    void OnFloorBreak() { _isFloorBroken = true; }

    void OnRopeCut(bool, Ref<SceneObject> obj) {
        const auto cut = [&](size_t rope, size_t trigger) {
            if (rope >= switchRopes.size() || !switchRopes[rope] || switchRopes[rope]->Object() != obj) return;
            Hide(obj);
            triggers[trigger]->SetActive(_isFloorBroken);
        };
        cut(0, 1);
        cut(1, 0);
    }
};

/// Throws the ball that comes from the other side along a fixed arc, once.
class TriggerStage251 final : public Component {
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kJumpPower = 1;
    static constexpr float kJumpSeconds = 1.25f;
    static constexpr float kSpinSeconds = 1;

    bool isLeft = false;
    bool isLeftJumped = false;
    bool isRightJumped = false;
    FIELDS(isLeft, isLeftJumped, isRightJumped)

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> ball = other->Object();
        if (isLeft) {
            if (ball->Name() != "ballright" || isRightJumped) return;
            isRightJumped = true;
            Throw(ball, {-3.836f, 7.221f, 0}, {0, 0, 60},
                  Tween().LocalJump(ball, {-6.62f, 7.82f, -1}, kJumpPower, 1, kJumpSeconds).Linear(), {0, 0, 300});
        } else {
            if (ball->Name() != "ballleft" || isLeftJumped) return;
            isLeftJumped = true;
            // This jump keeps the tween library's own easing.
            Throw(ball, {2.736f, 7.221f, 0}, {0, 0, -60},
                  Tween().LocalJump(ball, {5.47f, 7.82f, -1}, kJumpPower, 1, kJumpSeconds), {0, 0, -300});
        }
    }

    /// A snap to the launch point, and then the jump, turning as it goes.
    void Throw(Ref<SceneObject> ball, Vec3 launch, Vec3 snapTurn, TweenHandle jump, Vec3 spin) {
        Tween()
            .Sequence()
            .Keyed(ball)
            .Append(Tween().LocalMove(ball, launch, kSnapSeconds).Linear())
            .Join(Tween().LocalRotate(ball, snapTurn, kSnapSeconds, Turn::AboutOwnAxes).Linear())
            .Append(jump)
            .Join(Tween().LocalRotate(ball, spin, kSpinSeconds, Turn::AboutOwnAxes).Linear());
    }
};

/// On each ball: meeting the other ball stops its throw.
class BallStage251 final : public Component {
    void CollisionEnter(const Collision& collision) override {
        const std::string& name = collision.object->Name();
        if (name == "ballleft" || name == "ballright") Tween().Kill(Object());
    }
};

REGISTER_COMPONENT(Stage251)
REGISTER_COMPONENT(TriggerStage251)
REGISTER_COMPONENT(BallStage251)

}  // namespace
