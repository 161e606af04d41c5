/*
 * Links the stage's events by tweens: the TNT's switch throws the ball, the ball's trigger on the
 * spike starts the knock, and the end of the knock reads the lever to choose how the barrel goes
 * on. The lever reaches the ball only as a flag that the stage copies into it. Throw, knock, roll
 * and the villain's run are all keyed to the ball's component, so one kill stops them together.
 */
#include "stages/script.h"

namespace {

/// Marks the barrel that the ball knocks off its shelf.
class BarrelStage269 final : public Component {};

/// The ball that the TNT throws. Off the raised spike it drops onto the shelf and knocks the barrel down, which,
/// if the spike is still up by then, rolls away along the floor and sends the other villain running.
class BallStage269 final : public Component {
public:
    // Set by Stage269 the moment the lever turns, not when the spike arrives.
    bool IsSwicherOn = false;

    void CheckSwicherThenGo() {
        const Ref<SceneObject> carrier = Carrier();
        if (!carrier) return;
        // The parent takes the place and the lying pose, the barrel itself only the spin, so the
        // two turns work on different objects.
        const Ref<SceneObject> drum = barrel->Object();
        TweenSequence roll = Tween().Sequence().Keyed(this);
        if (!IsSwicherOn) {
            roll.Append(Tween().LocalMove(carrier, {4.96f, 0.56f, 1.7f}, 0.2f).Linear())
                .Join(Tween().LocalRotate(drum, {0, 60, 0}, 0.2f, Turn::AboutOwnAxes).Linear())
                .Join(Tween().LocalRotate(carrier, kLying, 0.2f).Linear());
            return;
        }
        roll.Append(Tween().LocalMove(carrier, {3.42f, 0.56f, 1.7f}, 0.2f).Linear())
            .Join(Tween().LocalRotate(drum, {0, 36, 0}, 0.2f, Turn::AboutOwnAxes).Linear())
            .Join(Tween().LocalRotate(carrier, kLying, 0.2f).Linear())
            .Interval(0.1f)
            .Call([this] { MoveTarget(); })
            .Append(Tween().LocalMoveX(carrier, -8, 4.25f).Linear())
            .Join(Tween().LocalRotate(drum, {0, -640, 0}, 4.25f, Turn::AboutOwnAxes).Linear());
    }

    void MoveTarget() {
        if (!target) return;
        // 1.15 seconds of waiting and 3.1 of running make 4.25, the length of the roll that starts
        // at the same moment, so both end together.
        Tween().Sequence().Keyed(this).Interval(1.15f).Append(Tween().LocalMoveX(target, -9, 3.1f).Linear());
    }

private:
    static constexpr Vec3 kLying{0, -90, 90};

    Ref<BarrelStage269> barrel;
    Ref<SceneObject> target;
    FIELDS(barrel, target, IsSwicherOn)
    CALLS(CheckSwicherThenGo, MoveTarget)

    Ref<SceneObject> Carrier() const { return barrel ? barrel->Object()->Parent() : Ref<SceneObject>{}; }

    void Disabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object() || other->Object()->Name() != "Spike") return;
        // Stops the stage's throw, which would otherwise go on moving the ball towards its own
        // landing place during the knock.
        Tween().Kill(this);
        TweenSequence knock = Tween().Sequence().Keyed(this).Append(
            Tween().LocalJump(Object(), {-0.64f, 6.77f, 0.4f}, 2, 1, 0.35f).Linear());
        knock = knock.Interval(0.15f);
        if (const Ref<SceneObject> carrier = Carrier()) {
            const Ref<SceneObject> drum = barrel->Object();
            knock = knock.Append(Tween().LocalMoveX(carrier, 3, 0.25f).Linear())
                        .Join(Tween().LocalRotate(drum, {0, 60, 0}, 0.25f, Turn::AboutOwnAxes).Linear())
                        .Append(Tween().LocalMove(carrier, {3.42f, 2.47f, 2.43f}, 0.5f).Linear())
                        .Join(Tween().LocalRotate(drum, {0, 180, 0}, 0.5f, Turn::AboutOwnAxes).Linear());
        }
        // With a barrel this comes 0.35 + 0.15 + 0.25 + 0.5 = 1.25 seconds after the ball met the
        // spike, and a turn of the lever still counts until then.
        knock.Call([this] { CheckSwicherThenGo(); });
    }
};

/// A lever raises and lowers a spike on its rails; the TNT throws a ball. Two villains must die.
class Stage269 final : public Component {
    static constexpr float kSpikeUp = 8.39f;
    static constexpr float kSpikeDown = 2.39f;
    /// Seconds per six units of travel: twelve units a second.
    static constexpr float kSecondsPerSix = 0.5f;

    Ref<SceneObject> spike;
    Ref<BallStage269> ball;
    Ref<BarrelStage269> barrel;
    Ref<SwitchObject> tnt;
    Ref<SwitchObject> level;
    List<Ref<Enermy>> enermies;
    int deadCount = 0;
    bool isLevelOn = false;
    int levelCount = 0;
    FIELDS(spike, ball, barrel, tnt, level, enermies, deadCount, isLevelOn, levelCount)

    void Enabled() override {
        ListenWhileEnabled(tnt->SwitchEvent, &Stage269::OnSwicherTurn);
        ListenWhileEnabled(level->SwitchEvent, &Stage269::OnSwicherTurn);
        for (const Ref<Enermy> each : enermies) {
            if (each) ListenWhileEnabled(each->OnDead, &Stage269::OnDead);
        }
    }

    void OnSwicherTurn(bool, Ref<SceneObject> obj) {
        if (tnt && obj == tnt->Object()) {
            Tween().Sequence().Keyed(ball).Append(
                Tween().LocalJump(ball->Object(), {-8.52f, 0.73f, 0.4f}, 7.5f, 1, 0.75f).Linear());
            HintIndicator::HideAimByIndex(2);
            HintIndicator::ShowAimByIndex(3);
        }
        if (obj == level->Object()) {
            if (++levelCount == 1) HintIndicator::ShowAimByIndex(2);
            isLevelOn = !isLevelOn;
            ball->IsSwicherOn = isLevelOn;
            // A turn in mid-travel drops the old move, and the new one starts from the height
            // reached.
            Tween().Kill(TransformOf(spike));
            const float y = spike->LocalPosition().y;
            const float to = isLevelOn ? kSpikeUp : kSpikeDown;
            // Turned on at 5.39, the spike needs (8.39 - 5.39) / 6 * 0.5 = 0.25 seconds. The
            // subtraction follows the direction, which keeps the time from going negative between
            // the two ends.
            const float seconds = (isLevelOn ? to - y : y - to) / 6 * kSecondsPerSix;
            Tween().Sequence().Keyed(TransformOf(spike)).Append(Tween().LocalMoveY(spike, to, seconds).Linear());
        }
    }

    void OnDead() {
        // Only the second death starts the win; a further one changes nothing.
        if (++deadCount != 2) return;
        Tween().Kill(ball);
        Tween().Kill(this);
        Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(BarrelStage269)
REGISTER_COMPONENT(BallStage269)
REGISTER_COMPONENT(Stage269)

}  // namespace
