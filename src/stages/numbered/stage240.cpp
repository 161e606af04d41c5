#include "stages/script.h"
#include "stages/shared/spring.h"

namespace {

/// A ball on a rope. The first time it drops onto a spring's pad it is flung in two leaps along a fixed arc and
/// vanishes; every landing on a pad works the spring.
class BallStage240 final : public Component {
    static constexpr Vec3 kFirstLeapTo{8.63f, 9, -1};
    static constexpr float kFirstLeapPower = 3;
    static constexpr float kFirstLeapSeconds = 1.25f;
    static constexpr Vec3 kSecondLeapTo{12.63f, 0, -1};
    static constexpr float kSecondLeapPower = 1.75f;
    static constexpr float kSecondLeapSeconds = 0.75f;
    static constexpr Vec3 kTurn{0, 0, -360};

    Ref<SceneObject> rope;
    int count = 0;
    FIELDS(rope)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Name() != "SpringTop") return;
        ++count;
        // A line that this stage has always logged; it stays.
        Log::Debug("ball on the spring: {}", count);
        if (count == 1) Leap();
        if (const auto spring = other->Object()->Get<Spring212>()) spring->Spring();
    }

    void Leap() {
        const Ref<SceneObject> ball = Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalJump(ball, kFirstLeapTo, kFirstLeapPower, 1, kFirstLeapSeconds).Linear())
            .Join(Tween().LocalRotate(ball, kTurn, kFirstLeapSeconds, Turn::AboutOwnAxes).Linear())
            .Append(Tween().LocalJump(ball, kSecondLeapTo, kSecondLeapPower, 1, kSecondLeapSeconds).Linear())
            .Join(Tween().LocalRotate(ball, kTurn, kSecondLeapSeconds, Turn::AboutOwnAxes).Linear())
            .Call([ball] { ball->SetActive(false); });
        // From here the rope neither pulls nor holds the ball.
        IgnoreRopes(ball);
    }

    void Disabled() override { Tween().Kill(this); }
};

/// The TNT sends a spring leaping over, turning as it goes, to stand under the hanging ball.
class Stage240 final : public Component {
    static constexpr Vec3 kSpringLandsAt{0, 0.13f, 7.61f};
    static constexpr float kLeapPower = 2;
    static constexpr float kLeapSeconds = 0.5f;
    static constexpr Vec3 kTurn{0, 0, -360};

    /// The rope's own blocks let the ball fall.
    Ref<SwitchObject> switchRope;
    Ref<SceneObject> ball;
    Ref<SceneObject> spring;
    Ref<SwitchObject> tntSwitch;
    FIELDS(switchRope, ball, spring, tntSwitch)

    void Enabled() override { ListenWhileEnabled(tntSwitch->SwitchEvent, &Stage240::OnTntExplose); }

    void OnTntExplose() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalJump(spring, kSpringLandsAt, kLeapPower, 1, kLeapSeconds).Linear())
            .Join(Tween().LocalRotate(spring, kTurn, kLeapSeconds, Turn::AboutOwnAxes).Linear());
    }
};

REGISTER_COMPONENT(BallStage240)
REGISTER_COMPONENT(Stage240)

}  // namespace
