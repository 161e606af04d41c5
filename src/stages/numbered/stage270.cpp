/*
 * Turns shots at the winch and at the two ropes into tween sequences that move the cages and scale
 * the ropes to match. Odd winch shots raise the villain's cage, even ones the girl's. The
 * sequences are keyed to the script, so each new hoist or cut first drops whatever is still
 * running and starts from the heights reached. The first cut sets isEnd, after which the winch
 * moves nothing. The villain's death starts a separate wait for the win, which the girl's death
 * can still deny.
 */
#include "stages/script.h"

namespace {

/// Two cages hang from one pulley: the girl's and the villain's. Each shot at the winch hoists one cage to the top,
/// where it tips, and lets the other down. A shot at a cage's rope parts it; a rope left too short cannot hold the
/// cage, and then both go down.
class Stage270 final : public Component {
    static constexpr float kTop = 11.14f;
    static constexpr float kMiddle = 5.24f;
    static constexpr float kLow = 2.29f;
    // Equal to kMiddle - kLow, so one such step takes 0.75 seconds. The tip lasts as long, and the
    // other cage sinks that same step meanwhile at the hoist's speed.
    static constexpr float kHoistDivisor = 2.95f;
    static constexpr float kHoistFactor = 0.75f;
    static constexpr float kFallDivisor = 6.93f;
    static constexpr float kFallFactor = 0.5f;
    // Rope lengths match cage heights: 0 at kTop, 2.2 at 5.9 below it, 3.3 at 8.85 below it, about
    // 2.68 units of height to one of scale. Change a height and its rope length together.
    static constexpr float kWound = 0;
    static constexpr float kMiddleRope = 2.2f;
    static constexpr float kLowRope = 3.3f;
    static constexpr float kLooseRope = 3.77f;
    static constexpr float kRopeGone = -5;
    static constexpr float kFallen = -2;
    static constexpr float kTipSeconds = 0.75f;
    static constexpr Vec3 kBob{0, 0.1f, 0};
    static constexpr float kWinSeconds = 2.1f;

    // Index 0 is the rope of the girl's cage, index 1 that of the villain's. The switches run the
    // other way: leftRope cuts index 1, rightRope index 0.
    List<Ref<SceneObject>, 2> ropes;
    Ref<SceneObject> target;
    Ref<SceneObject> girl;
    Ref<SwitchObject> rightSwitcher;
    Ref<SwitchObject> leftRope;
    Ref<SwitchObject> rightRope;
    Ref<SceneObject> girlContainter;
    Ref<SceneObject> targetContainer;
    bool isGirlDead = false;
    int shootCount = 0;
    bool isEnd = false;
    FIELDS(ropes, target, girl, rightSwitcher, leftRope, rightRope, girlContainter, targetContainer, isGirlDead,
           shootCount, isEnd)

    void Enabled() override {
        ListenWhileEnabled(rightSwitcher->SwitchEvent, &Stage270::OnSwitcherTurn);
        ListenWhileEnabled(leftRope->SwitchEvent, &Stage270::OnSwitcherTurn);
        ListenWhileEnabled(rightRope->SwitchEvent, &Stage270::OnSwitcherTurn);
        if (const Ref<Enermy> villain = target->Get<Enermy>())
            ListenWhileEnabled(villain->OnDead, &Stage270::OnEnemyDead);
        if (const Ref<Enermy> her = girl->Get<Enermy>()) ListenWhileEnabled(her->OnDead, &Stage270::OnGirlDead);
    }

    static float HoistSeconds(Ref<SceneObject> container) {
        // From kLow this gives 8.85 / 2.95 * 0.75 = 2.25 seconds, from kMiddle 1.5.
        return (kTop - container->LocalPosition().y) / kHoistDivisor * kHoistFactor;
    }
    static float FallSeconds(Ref<SceneObject> container) {
        return container->LocalPosition().y * kFallFactor / kFallDivisor;
    }
    /// A rope's length is its height scale.
    TweenHandle Pay(Ref<SceneObject> rope, float length, float seconds) {
        return Tween().ScaleY(rope, length, seconds).Linear();
    }

    void OnSwitcherTurn(bool, Ref<SceneObject> obj) {
        // The riders' bobbing is halted before any cage moves; Bob starts it again from the new
        // place once a hoist is complete.
        FreezeTweenOn(girl);
        FreezeTweenOn(target);
        if (obj == rightSwitcher->Object()) {
            Winch();
        } else if (obj == leftRope->Object()) {
            CutRope(ropes[1], targetContainer, ropes[0], girlContainter);
        } else if (obj == rightRope->Object()) {
            CutRope(ropes[0], girlContainter, ropes[1], targetContainer);
        }
    }

    void Winch() {
        if (isEnd) return;
        if (++shootCount == 1) HintIndicator::ShowAimByIndex(2);
        Tween().Kill(this);
        const bool girlUp = shootCount % 2 == 0;
        const Ref<SceneObject> raised = girlUp ? girlContainter : targetContainer;
        const Ref<SceneObject> other = girlUp ? targetContainer : girlContainter;
        const Ref<SceneObject> raisedRope = girlUp ? ropes[0] : ropes[1];
        const Ref<SceneObject> otherRope = girlUp ? ropes[1] : ropes[0];
        const Ref<SceneObject> otherRider = girlUp ? target : girl;
        const float seconds = HoistSeconds(raised);

        TweenSequence hoist = Tween()
                                  .Sequence()
                                  .Keyed(this)
                                  .Append(Tween().LocalMoveY(raised, kTop, seconds).Linear())
                                  .Join(Pay(raisedRope, kWound, seconds));
        const Vec3 tipped = other->LocalAngles();
        if (tipped == Vec3{}) {
            hoist = hoist.Join(Tween().LocalMoveY(other, kMiddle, seconds).Linear())
                        .Join(Pay(otherRope, kMiddleRope, seconds));
        } else {
            // Still tipped from the last hoist: it rights itself at ninety degrees a second before it comes down.
            const float z = tipped.z <= 180 ? tipped.z : 360 - tipped.z;
            // A cage tipped to -90 reads as 270, and 360 - 270 = 90 gives one second. If the
            // raised cage starts at kLow, 2.25 - 1 = 1.25 seconds are left for coming down, so
            // this side sequence ends as the hoist reaches its tip.
            const float upright = std::abs(z) / 90;
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalRotate(other, {}, upright).Linear())
                .Append(Tween().LocalMoveY(other, kMiddle, seconds - upright).Linear())
                .Join(Pay(otherRope, kMiddleRope, seconds - upright - 1.0f / 60));
        }
        if (girlUp) hoist = hoist.Call([] { HintIndicator::ShowAimByIndex(3); });
        hoist.Append(Tween().LocalRotate(raised, {0, 0, girlUp ? 90.0f : -90.0f}, kTipSeconds).Linear())
            .Join(Pay(otherRope, kLowRope, kTipSeconds))
            .Join(Tween().LocalMoveY(other, kLow, kTipSeconds).Linear())
            .Interval(0.1f)
            .Call([this, otherRider] { Bob(otherRider); });
    }

    // The shot takes 1 off the rope if that leaves anything, and the rest is held against
    // kMiddleRope. A low cage's rope goes from 3.3 to 2.3, so that cage alone drops to 0. A middle
    // cage's rope goes from 2.2 to 1.2, so both cages fall to -2. A wound rope stays at 0 and also
    // brings both down.
    void CutRope(Ref<SceneObject> cutRope, Ref<SceneObject> cut, Ref<SceneObject> keptRope, Ref<SceneObject> kept) {
        isEnd = true;
        Tween().Kill(this);
        const float length = cutRope->LocalScale().y;
        if (length - 1 > 0) cutRope->SetLocalScale({cutRope->LocalScale().x, length - 1, cutRope->LocalScale().z});
        if (cutRope->LocalScale().y < kMiddleRope) {
            const float keptFall = FallSeconds(kept);
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalMoveY(cut, kFallen, FallSeconds(cut)).Linear())
                .Join(Tween().LocalMoveY(kept, kFallen, keptFall).Linear())
                .Join(Pay(cutRope, kWound, keptFall / 3))
                .Join(Pay(keptRope, kLooseRope, keptFall))
                .Append(Tween().LocalMoveY(keptRope, kRopeGone, keptFall).Linear());
            return;
        }
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(cut, 0, FallSeconds(cut)).Linear());
    }

    void Bob(Ref<SceneObject> rider) {
        const Ref<PositionTween> bob = rider->Get<PositionTween>();
        if (!bob) return;
        const Vec3 here = rider->LocalPosition();
        bob->SetFrom(here);
        bob->SetTo(here + kBob);
        bob->SetEnabled(true);
        bob->PlayForward();
        bob->Rewind();
    }

    void OnEnemyDead() {
        // The wait is not one of the script's tweens, which the winch and the ropes kill: a shot in the meantime must
        // not call the win off.
        After(kWinSeconds, [this] {
            // Read when the wait ends, so a girl who dies within 2.1 seconds after the villain
            // still prevents the win.
            if (!isGirlDead) Win();
        });
    }

    void OnGirlDead() { isGirlDead = true; }
};

REGISTER_COMPONENT(Stage270)

}  // namespace
