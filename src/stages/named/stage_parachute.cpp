/*
 * Runs a timed descent that two shots can interrupt. A tap starts the tweens on the parachute, and
 * landing closes the chances that depend on its rider being in the air. The diamond's shot and its
 * later touch on the floor are separate events, joined by a check that the rider is still up and
 * the parachute unshot. The crush zone is switched off after a short settling time and comes on
 * only with the parachute's shot, after which it decides between the man below and the bare floor.
 */
#include "interface/fitting/multi_resolution_ui.h"
#include "stages/script.h"

namespace {

/// A parachutist sways down from the first tap over half a minute, holding a diamond. The diamond, shot loose, lures
/// the man below to where it lands; the parachute, shot, drops its rider, and a zone under him crushes whom it meets.
class StageParachute final : public Component {
public:
    /// For the template: takes the parachute's present place as where it lands.
    void SetParachutePos() { DesiredParachutePos = Parachute->LocalPosition(); }

private:
    static constexpr int kHangingPose = 4;
    static constexpr int kStartledPose = 3;
    static constexpr float kTallScreenRise = 2.5f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kSwayReach = 1;
    static constexpr float kSwaySeconds = 6;
    static constexpr int kSways = 4;
    static constexpr float kStartTilt = -5;
    static constexpr float kRockTilt = 6;
    static constexpr int kRocks = 5;
    static constexpr float kDescentSeconds = 30;
    static constexpr float kCrushDepthGrowth = 1.5f;
    static constexpr float kWalkSpeed = 2;
    static constexpr float kTurnShare = 0.3f;
    static constexpr float kLastTurnShare = 0.2f;
    static constexpr Vec3 kBesideDiamond{0.2f, 0, 0};

    Ref<SceneObject> Parachute;
    Ref<SwitchObject> ParachuteSwitch;
    Ref<SwitchObject> DiamondSwitch;
    Ref<Enermy> Target1;
    Ref<Enermy> Target2;
    Ref<Animator> Target1Animator;
    Ref<Animator> Target2Animator;
    Ref<TriggerWithPlayer> TriggerTarget2Dead;
    Ref<TriggerWithPlayer> TriggerDiamondOnFloor;
    // Only the height is read, as the end of the descent; sideways the sway decides.
    Vec3 DesiredParachutePos{};
    bool Target1OnFloor = false;
    FIELDS(Parachute, ParachuteSwitch, DiamondSwitch, Target1, Target2, TriggerTarget2Dead, TriggerDiamondOnFloor,
           DesiredParachutePos)

    Vec3 _diamondPlace{};
    Vec3 _diamondAngles{};
    /// Set once the parachute is shot: from then on a landed diamond lures nobody.
    bool _lureOff = false;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageParachute::ActiveStage);
        ListenWhileEnabled(DiamondSwitch->SwitchEvent, &StageParachute::DiamondGetShot);
        ListenWhileEnabled(ParachuteSwitch->SwitchEvent, &StageParachute::ParachuteGetShot);
        ListenWhileEnabled(TriggerTarget2Dead->TriggerPlayer, &StageParachute::Target2GetDead);
        ListenWhileEnabled(TriggerDiamondOnFloor->TriggerPlayer, &StageParachute::DiamondFallOnFloor);
    }

    void FirstActive() override { Start(Settle()); }

    Routine Settle() {
        const Ref<SceneObject> diamond = DiamondSwitch->Object();
        _diamondPlace = diamond->LocalPosition();
        _diamondAngles = diamond->LocalAngles();
        Target1Animator = AnimatorOf(Target1);
        Target2Animator = AnimatorOf(Target2);
        StrikePose(Target1, kHangingPose);
        if (MultiResolutionUI::IsIPhoneX()) {
            Vec3 raised = Parachute->LocalPosition();
            // Only the start is raised. The landing height stays, so on such a screen the same 30
            // seconds cover 2.5 units more.
            raised.y += kTallScreenRise;
            Parachute->SetLocalPosition(raised);
        }
        co_await Seconds(kSettleSeconds);
        // Undoes whatever moved the diamond during the wait, so it starts from the place and
        // angles recorded above.
        diamond->SetLocalPosition(_diamondPlace);
        diamond->SetLocalAngles(_diamondAngles);
        TriggerTarget2Dead->Get<BoxCollider>()->SetEnabled(false);
    }

    void ActiveStage() {
        const Ref<SceneObject> chute = Parachute;
        // The legs are 6 seconds each: 4 sways take 24 seconds and, being even in number, end at
        // the starting x, while 5 rocks fill the whole 30 seconds of the descent.
        Tween()
            .LocalMoveX(chute, chute->LocalPosition().x + kSwayReach, kSwaySeconds)
            .Eased(Ease::InOutSine)
            .Looped(kSways, LoopStyle::BackAndForth)
            .Keyed(chute);
        SetLocalAngleZ(chute, kStartTilt);
        Tween()
            .LocalRotate(chute, {0, 0, kRockTilt}, kSwaySeconds)
            .Eased(Ease::InOutBack)
            .Looped(kRocks, LoopStyle::BackAndForth)
            .Keyed(chute);
        Tween().LocalMoveY(chute, DesiredParachutePos.y, kDescentSeconds).Linear().OnComplete([this] { Land(); });
    }

    void Land() {
        Tween().Kill(Parachute);
        Target1OnFloor = true;
        ParachuteSwitch->Object()->SetActive(false);
        // Taken off the parachute, the rider no longer follows its movements, and the fixed angles
        // clear the tilt he got from its rocking.
        Target1->Object()->SetParent(Object());
        Target1->Object()->SetLocalAngles({0, 180, 0});
        TriggerTarget2Dead->Object()->SetActive(false);
    }

    void DiamondGetShot() {
        const Ref<SceneObject> diamond = DiamondSwitch->Object();
        // The diamond must leave its old parent as well as become dynamic, or the swaying
        // parachute would go on carrying it.
        diamond->SetParent(Object());
        diamond->Get<RigidBody>()->SetKinematic(false);
        StrikePose(Target1, kStartledPose);
        const Ref<BoxCollider> crush = TriggerTarget2Dead->Get<BoxCollider>();
        Vec3 size = crush->Size();
        // Deepens the zone along z while it waits for the parachute's shot: a depth of 2 becomes
        // 3. Each call multiplies the present size again.
        size.z *= kCrushDepthGrowth;
        crush->SetSize(size);
    }

    void ParachuteGetShot() {
        Target1->Object()->SetParent(Object());
        Target1->GameClear(false);
        _lureOff = true;
        TriggerTarget2Dead->Get<BoxCollider>()->SetEnabled(true);
    }

    void DiamondFallOnFloor(bool, Ref<SceneObject> obj) {
        const Ref<SceneObject> diamond = DiamondSwitch->Object();
        // Other objects may touch this trigger too, so only the diamond itself counts, and only
        // while its former holder is neither shot down nor landed.
        if (_lureOff || obj != diamond || Target1OnFloor) return;
        const Ref<SceneObject> walker = Target2->Object();
        Vec3 goal = diamond->Position() + kBesideDiamond;
        // Keeps the walker in his own depth plane, however far forward or back the diamond fell.
        goal.z = walker->Position().z;
        const float walkSeconds = glm::distance(walker->Position(), goal) / kWalkSpeed;
        // The turns scale with the walk: 3 units take 1.5 seconds, with the first 0.45 spent
        // turning towards the goal and 0.3 more after arrival turning to the diamond.
        Tween().Rotate(walker, FacingToward(goal - walker->Position()), kTurnShare * walkSeconds).Keyed(walker);
        Target2->WalkSAnimation();
        Tween().Move(walker, goal, walkSeconds).Linear().Keyed(walker).OnComplete([this, walker, walkSeconds] {
            Target2->IdleAnimation();
            const Vec3 look = DiamondSwitch->Object()->Position() - walker->Position();
            Tween().Rotate(walker, FacingToward(look), kLastTurnShare * walkSeconds).Keyed(walker);
        });
    }

    /// The stage's own tilt, with the yaw of a look along `direction`.
    Vec3 FacingToward(Vec3 direction) const {
        const Vec3 own = Object()->Angles();
        return {own.x, ToEuler(LookRotation(direction)).y, own.z};
    }

    void Target2GetDead(bool, Ref<SceneObject> obj) {
        if (obj == Target2->Object()) {
            // The walk and its turns are keyed to this object, so this stops them before they can
            // move a dead man or set him idling.
            Tween().Kill(obj);
            Target2->GameClear(false);
            SpillBloodBesideHip(Target2);
            return;
        }
        if (obj->NameContains("floor") && !Target1Animator->IsEnabled()) {
            // The new name no longer contains "floor", so this piece cannot pass the check above a
            // second time.
            obj->SetName("Blood_done");
            SpillBloodBesideHip(Target1);
            TriggerTarget2Dead->Object()->SetActive(false);
        }
    }
};

REGISTER_COMPONENT(StageParachute)

}  // namespace
