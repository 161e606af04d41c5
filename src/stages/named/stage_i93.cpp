/*
 * Two routines and the exit zones make up the cycle. One routine fetches and throws the ball and
 * then ends; the zone that the ball reaches starts either the next throw or the routine that
 * resets the pins, which itself ends by starting a throw. Nothing else keeps the game going, so a
 * ball that reaches neither zone brings no further throw. Tearing the bridge only leaves a flag
 * for the next release to read, and the button under the pit sets off the bomb once.
 */
#include "stages/script.h"

namespace {

/// Poses of the bowling girl.
enum PoseI93 { Walking = 2, Standing = 3, Running = 6, Bowling = 8 };

/// A girl bowls without end: she fetches the ball from the pile, walks back and throws it down the lane. A ball that
/// runs out at the far end has the pins set up again; one that drops out below is simply thrown again. Shooting the
/// rope bridge over the pit lets the next ball fall through onto the button that sets off the bomb.
class StageI93 final : public Component {
    Ref<Animator> TargetGirl;
    Ref<SceneObject> TargetHand;
    Ref<SceneObject> BowlingPile;
    Ref<RigidBody> BowlingRigid;
    /// The surface that the ball takes once the bridge is torn: only its friction and bounce are read.
    Ref<Collider> Roll;
    List<Ref<RigidBody>, 1> ListBowlingPing;
    Ref<TriggerWithPlayer> TriggerBowlingOutOfScreen;
    Ref<TriggerWithPlayer> TriggerBowlingOutOfScreenBelow;
    Ref<SceneObject> BowlingTray;
    Ref<SwitchObject> RopeParent;
    Ref<SceneObject> SwitchStick;
    Ref<SceneObject> BombObj;
    Ref<SceneObject> Explosion;
    Ref<SceneObject> InvisibleCollider;
    Ref<TriggerWithPlayer> TriggerSwitchButton;
    FIELDS(TargetGirl, TargetHand, BowlingPile, BowlingRigid, Roll, ListBowlingPing, TriggerBowlingOutOfScreen,
           TriggerBowlingOutOfScreenBelow, BowlingTray, RopeParent, SwitchStick, BombObj, Explosion, InvisibleCollider,
           TriggerSwitchButton)

    bool ShouldFollowBowlingRigid = false;
    bool IsTearBroke = false;
    // Local start places of the pins, index for index with the pin list, so that list must keep
    // its order and length once these are recorded.
    std::vector<Vec3> ListBowlingStartPos;
    Vec3 StartBowlingPos{};
    Vec3 StartGirlPos{};
    Vec3 StartRotate{};

    Ref<SceneObject> Girl() const { return TargetGirl->Object(); }
    Ref<SceneObject> Ball() const { return BowlingRigid->Object(); }

    void SetGirlCollidersEnabled(bool enabled) {
        for (const Ref<Collider> each : Girl()->GetAllInChildren<Collider>(Search::All)) each->SetEnabled(enabled);
    }

    void Created() override { StrikePose(Girl(), Standing); }

    // Records the layout before the first throw; each later cycle returns the ball, the girl and
    // the pins to these values.
    void FirstActive() override {
        StartBowlingPos = Ball()->Position();
        StartGirlPos = Girl()->Position();
        StartRotate = Girl()->LocalAngles();
        ListBowlingStartPos.clear();
        for (const Ref<RigidBody> pin : ListBowlingPing) ListBowlingStartPos.push_back(pin->Object()->LocalPosition());
    }

    void Frame() override {
        // While she holds the ball this overrides its place every frame, so the flag must be down
        // before physics can carry it off.
        if (ShouldFollowBowlingRigid) Ball()->SetPosition(TargetHand->Position());
    }

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageI93::ActiveStage);
        ListenWhileEnabled(Girl()->Get<Enermy>()->OnDead, &StageI93::TargetGirlDead);
        ListenWhileEnabled(TriggerBowlingOutOfScreen->TriggerPlayer, &StageI93::BowlingWasOut);
        ListenWhileEnabled(TriggerBowlingOutOfScreenBelow->TriggerPlayer, &StageI93::BowWasOutButNotGetPing);
        ListenWhileEnabled(TriggerSwitchButton->TriggerPlayer, &StageI93::ActiveExplostion);
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageI93::TearRope);
    }

    void ActiveStage() { Start(ActiveGirl()); }

    void BowlingWasOut(bool value, Ref<SceneObject>) {
        if (value) Start(RepostionBowlingPing());
    }

    // The lower zone reports the ball's leaving as well as its entering. Answering both would start a second
    // throw that fights the first over the girl and the ball, so only the entering counts, as at the upper exit.
    void BowWasOutButNotGetPing(bool value, Ref<SceneObject>) {
        if (value) Start(ActiveGirl());
    }

    // The waits set the timing, as the tweens are not awaited: each wait matches the move or turn
    // begun before it. The ball leaves her hand 4.4 seconds after the start and the routine ends
    // at 5.15.
    Routine ActiveGirl() {
        co_await Seconds(0.5f);
        // Her colliders stay off from here until 0.75 seconds after the release, so the ball
        // cannot strike her as it leaves her hand.
        SetGirlCollidersEnabled(false);
        // Takes the ball back from the exit zone; it stays hidden and kinematic until she picks it
        // up.
        Ball()->SetPosition(StartBowlingPos);
        Ball()->SetActive(false);
        BowlingRigid->SetKinematic(true);
        StrikePose(Girl(), Walking);
        // Only x changes, so she walks along her own line until she is level with the pile.
        Tween().Move(Girl(), {BowlingPile->Position().x, Girl()->Position().y, Girl()->Position().z}, 1.5f).Linear();
        Tween().LocalRotate(Girl(), {0, -90, 0}, 0.75f);
        co_await Seconds(1.5f);

        StrikePose(Girl(), Standing);
        Tween().LocalRotate(Girl(), {0, 0, 0}, 0.5f);
        co_await Seconds(0.5f);

        ShouldFollowBowlingRigid = true;
        Ball()->SetActive(true);
        Tween().LocalRotate(Girl(), StartRotate, 0.5f);
        co_await Seconds(0.5f);

        StrikePose(Girl(), Running);
        Tween().Move(Girl(), StartGirlPos, 1).Linear();
        co_await Seconds(1);

        StrikePose(Girl(), Bowling);
        co_await Seconds(0.4f);

        StrikePose(Girl(), Standing);
        ShouldFollowBowlingRigid = false;
        // Physics must own the ball before the push, since a kinematic body does not answer to
        // impulses. Clearing the velocity gives every throw the same start.
        BowlingRigid->SetKinematic(false);
        BowlingRigid->SetVelocity({});
        BowlingRigid->AddImpulse({109, -30, 0});
        InvisibleCollider->SetActive(false);
        // Read only at the release: a ball already rolling when the bridge is torn keeps its old
        // surface, and the change shows from the next throw on.
        if (IsTearBroke) {
            const Ref<Collider> surface = Ball()->Get<Collider>();
            surface->SetFriction(Roll->Friction());
            surface->SetBounce(Roll->Bounce());
            InvisibleCollider->SetActive(true);
        }
        co_await Seconds(0.75f);
        SetGirlCollidersEnabled(true);
    }

    // Lifts the pins, lowers them together with the tray, lets them go and raises the tray again,
    // 1.7 seconds in all before the next throw is started. At least one pin is needed, as the
    // first one sets the tray's height.
    Routine RepostionBowlingPing() {
        for (std::size_t i = 0; i < ListBowlingPing.size(); ++i) {
            const Ref<RigidBody> pin = ListBowlingPing[i];
            // Kinematic, the pins hang in the air three units above their places, upright, instead
            // of falling at once.
            pin->SetKinematic(true);
            pin->SetVelocity({});
            pin->SetSpin({});
            pin->Object()->SetLocalPosition(ListBowlingStartPos[i] + Vec3{0, 3, 0});
            pin->Object()->SetLocalAngles({});
        }
        co_await Seconds(0.5f);

        const float moveTime = 0.5f;
        const Ref<SceneObject> first = ListBowlingPing.front()->Object();
        // With a first pin that starts at height 1 and now hangs at 4, the tray is put at 4.65 and
        // the offset is 3. The tray then sinks to 1.65 while the pin sinks to 1; the same time and
        // easing keep the gap between them constant.
        SetLocalPosY(BowlingTray, first->LocalPosition().y + 0.65f);
        const float offset = first->LocalPosition().y - ListBowlingStartPos.front().y;
        Tween().LocalMoveY(BowlingTray, BowlingTray->LocalPosition().y - offset, moveTime).Eased(Ease::InOutSine);
        for (std::size_t i = 0; i < ListBowlingPing.size(); ++i) {
            Tween()
                .LocalMoveY(ListBowlingPing[i]->Object(), ListBowlingStartPos[i].y, moveTime)
                .Eased(Ease::InOutSine)
                .Keyed(this);
        }
        // The extra 0.2 seconds let the lowering finish before physics takes the pins and before
        // the tray's height is read for the way back.
        co_await Seconds(moveTime + 0.2f);

        for (const Ref<RigidBody> pin : ListBowlingPing) {
            pin->SetKinematic(false);
            pin->SetVelocity({});
            pin->SetSpin({});
        }
        Tween()
            .LocalMoveY(BowlingTray, BowlingTray->LocalPosition().y + offset, moveTime)
            .Eased(Ease::OutSine)
            .Keyed(this);
        co_await Seconds(0.5f);
        Start(ActiveGirl());
    }

    void TearRope() {
        IsTearBroke = true;
        RopeParent->Object()->SetActive(false);
    }

    void ActiveExplostion(bool, Ref<SceneObject>) {
        // The zone may report more than once, on leaving or on a second ball; only the first
        // report counts.
        if (_exploded) return;
        _exploded = true;
        PlayBlastSound();
        // Held kinematic, the button's body is no longer moved by the ball's weight or by the
        // blast.
        TriggerSwitchButton->Object()->Get<RigidBody>()->SetKinematic(true);
        BombObj->SetActive(false);
        Explosion->SetActive(true);
        // Placed first, because the blast below is spawned at this object's position, one unit in
        // z from the bomb.
        Explosion->SetPosition(BombObj->Position() + Vec3{0, 0, 1});
        SpawnBlast(Explosion->Position());
        Tween().LocalMoveY(SwitchStick, SwitchStick->LocalPosition().y - 0.15f, 0.1f);
    }

    void TargetGirlDead() { LoseAfter(this, 1); }

    bool _exploded = false;
};

REGISTER_COMPONENT(StageI93)

}  // namespace
