/*
 * Turns shots at one switch into a lift ride that can be halted once. The first shot starts a
 * sequence that raises the lift, then walks the man off into a loss. The second, if it comes early
 * enough, kills that sequence, brings the lift level with the ledge and sets off the blow. The
 * sequences are keyed to the component, so one kill clears whatever is still pending.
 */
#include "stages/script.h"

namespace {

/// The villain rides a lift up past a gorilla's ledge and walks off at the top. The switch starts the lift, and a
/// second shot stops it by the gorilla, who shoves the boulder down onto him. The TNT only ever loses.
class Stage118 final : public Component {
    static constexpr float kTop = 9.75f;
    static constexpr float kRiseSeconds = 4;
    static constexpr float kByTheLedge = 4.32f;
    static constexpr float kPastTheLedge = 7.5f;
    static constexpr float kWalkTo = 10;
    static constexpr float kWalkSeconds = 3;
    static constexpr int kWalking = 2;
    static constexpr float kHintDelay = 0.75f;
    static constexpr float kDoorDelay = 2;
    static constexpr float kDoorSeconds = 0.5f;
    static constexpr float kLunge = -0.9f;
    static constexpr float kLungeSeconds = 0.25f;
    static constexpr float kBlowSeconds = 0.3f;
    static constexpr Vec3 kBlastOffset{0, 1, -1};

    Ref<SwitchObject> TntObject;
    Ref<Enermy> enemy;
    Ref<Enermy> girl;
    Ref<Animator> godzilla;
    Ref<SwitchObject> switcher;
    Ref<SceneObject> elevator;
    Ref<TweenComponent> switcherTween;
    // Order matters: the TNT releases the first entry, the gorilla's blow the second.
    List<Ref<HurtObject>, 2> fakeHurtObjects;
    Ref<SceneObject> door;
    // Set by the first shot and never cleared, which is what sends the second shot to the stopping
    // branch.
    bool _isMoving = false;
    int _count = 0;
    FIELDS(TntObject, enemy, girl, godzilla, switcher, elevator, switcherTween, fakeHurtObjects, door, _isMoving,
           _count)

    void Enabled() override {
        ListenWhileEnabled(switcher->SwitchEvent, &Stage118::MoveElevator);
        ListenWhileEnabled(TntObject->SwitchEvent, &Stage118::Explode);
    }

    // The callbacks capture this component, so none may run once it is gone.
    void Destroyed() override { Tween().Kill(this); }

    // A kinematic body ignores gravity and forces; clearing the flag lets it fall. A killer
    // without a body is skipped.
    static void Release(Ref<HurtObject> killer) {
        if (const Ref<RigidBody> body = killer->Get<RigidBody>()) body->SetKinematic(false);
    }

    void MoveElevator() {
        ++_count;
        if (_count % 2 == 1) {
            switcherTween->PlayForward();
            Tween().DelayedCall(kHintDelay, [] { HintIndicator::ShowAimByIndex(2); }).Keyed(this);
        } else {
            switcherTween->PlayBack();
            HintIndicator::HideAimByIndex(2);
        }
        // From the third shot on, only the switch and its hint respond; the lift has had its start
        // and its one chance to stop.
        if (_count > 2) return;
        if (!_isMoving) {
            _isMoving = true;
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalMoveY(elevator, kTop, kRiseSeconds).Linear())
                .Call([this] { WalkOff(); })
                .Interval(kDoorDelay)
                .Append(Tween().Rotate(door, {}, kDoorSeconds));
            return;
        }
        const float y = elevator->LocalPosition().y;
        // Too late to stop: the ride, or the walk that follows it, carries on to the loss.
        if (y >= kPastTheLedge) return;
        // Must come before the new sequence, which has the same key. It drops the rest of the ride
        // with its walk and door, and also the hint if the second shot came within 0.75 seconds.
        Tween().Kill(this);
        if (y < kByTheLedge) {
            // Keeps the speed of a full ride from 0. Stopped at 2, the lift has 2.32 left and
            // takes 2.32 / 9.75 * 4, about 0.95 seconds.
            const float seconds = (kByTheLedge - y) / kTop * kRiseSeconds;
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalMoveY(elevator, kByTheLedge, seconds).Linear())
                .Call([this] { Strike(); });
        } else {
            // Between 4.32 and 7.5 the lift stays where it was stopped and the blow starts at
            // once.
            Strike();
        }
    }

    // The loss comes 0.1 + 3 = 3.1 seconds after the top; the door turns meanwhile, from 2 to 2.5
    // seconds.
    void WalkOff() {
        const Ref<SceneObject> man = enemy->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Rotate(man, {0, 90, 0}, 0.1f))
            .Call([man] { StrikePose(man, kWalking); })
            .Append(Tween().LocalMoveX(man, kWalkTo, kWalkSeconds).Linear())
            .Call([] { Lose(); });
    }

    // The boulder is let go 0.25 + 0.3 = 0.55 seconds after the attack begins, once the lunge is
    // over.
    void Strike() {
        const Ref<SceneObject> monster = godzilla->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Call([this] { godzilla->SetBool("isAttacking", true); })
            .Append(Tween().LocalMoveX(monster, kLunge, kLungeSeconds).Linear())
            .Interval(kBlowSeconds)
            .Call([this] {
                Release(fakeHurtObjects[1]);
                godzilla->SetBool("isChestHit", true);
                godzilla->SetBool("isAttacking", false);
            });
    }

    void Explode(bool, Ref<SceneObject> g) {
        SpawnBlast(g->Position() + kBlastOffset);
        g->SetActive(false);
        Release(fakeHurtObjects[0]);
        After(2, [] { Lose(); });
    }
};

REGISTER_COMPONENT(Stage118)

}  // namespace
