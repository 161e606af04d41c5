/*
 * Runs a chain of events whose outcome depends on what has already happened when each one fires.
 * Handlers leave flags for later ones: the rotor hit reads the flag of the roof trigger, and the
 * robber's arrival at the lower door reads the one set by the bikes. Only a hit after the roof
 * trigger has fired sends him running; the end of that run calls TargetOnDoor, which picks the
 * trapped or the escaping ending. Both go through ExploseBuilding.
 */
#include "blocks/movement/custom_follow.h"
#include "stages/script.h"

namespace {

/// A robber waits on a rooftop for a helicopter. Shot in the rotor over the roof, it crashes there and he runs down
/// through the building to its lower door, which blows up soon after. Two motorbikes stand in the street: bursting
/// the right one first shoves the left one against that door and traps him inside; otherwise he gets away.
class StageRobEscapeHelicopter final : public Component {
    Ref<SwitchObject> BikeLeft;
    Ref<SwitchObject> BikeRight;
    bool BikeLeftWasBroke = false;
    bool BikeRightWasBroke = false;
    bool BelowDoorGetStuck = false;
    Ref<SwitchObject> HelicopterFan;
    Ref<TriggerWithPlayer> HelicopterOnBuilding;
    Ref<TriggerWithPlayer> TriggerCanExploseBuilding;
    bool Building1GetAffect = false;
    /// Kinematic while it flies; the flight moves its parent.
    Ref<RigidBody> HelicopterRigid;
    Ref<SceneObject> BuildingRobLandingOn;
    Ref<SceneObject> ParticleSmoke;
    /// The robber, whose way down through the building is his own path.
    Ref<ObjectMovement> Target;
    Ref<SceneObject> DoorTop;
    Ref<SceneObject> DoorBottom;
    Ref<SceneObject> PathExit;
    Ref<SceneObject> Rope;
    FIELDS(BikeLeft, BikeRight, BikeLeftWasBroke, BikeRightWasBroke, BelowDoorGetStuck, HelicopterFan,
           HelicopterOnBuilding, TriggerCanExploseBuilding, Building1GetAffect, HelicopterRigid, BuildingRobLandingOn,
           ParticleSmoke, Target, DoorTop, DoorBottom, PathExit, Rope)

    std::vector<Ref<Breakable>> Building1List;
    /// Once the rotor is hit, the flight that is still to start never does.
    bool _fanHit = false;

    Ref<SceneObject> Helicopter() const { return HelicopterRigid->Object(); }
    Ref<SceneObject> Flight() const { return Helicopter()->Parent(); }
    Ref<Enermy> Robber() const { return Target->Get<Enermy>(); }

    void FirstActive() override {
        ParticleSmoke->SetActive(false);
        // Collected once, so ExploseBuilding has to allow for parts that are gone by the time it
        // runs.
        Building1List = BuildingRobLandingOn->GetAllInChildren<Breakable>();
    }

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageRobEscapeHelicopter::ActiveStage);
        ListenWhileEnabled(BikeLeft->SwitchEvent, &StageRobEscapeHelicopter::BikeLeftBroke);
        ListenWhileEnabled(BikeRight->SwitchEvent, &StageRobEscapeHelicopter::BikeRightBroke);
        ListenWhileEnabled(HelicopterFan->SwitchEvent, &StageRobEscapeHelicopter::HelocopterFall);
        ListenWhileEnabled(HelicopterOnBuilding->TriggerPlayer, &StageRobEscapeHelicopter::HelicopterOnTopOfBuilding);
        ListenWhileEnabled(TriggerCanExploseBuilding->TriggerPlayer,
                           &StageRobEscapeHelicopter::HelicopterNearestBuilding1);
    }

    // The wait is keyed to the stage and the flight to HelicopterRigid, so the Kill in
    // HelocopterFall ends a flight under way but not a pending wait; _fanHit covers that gap.
    void ActiveStage() {
        Tween()
            .DelayedCall(Random::Range(1.5f, 3.0f),
                         [this] {
                             // A rotor hit during the wait has already brought it down: it must not take off again.
                             if (_fanHit) return;
                             const Ref<SceneObject> flight = Flight();
                             Tween().LocalMoveX(flight, -2, 3.5f).Linear().Keyed(HelicopterRigid);
                             // Starts 3 s into the 3.5 s crossing and sways between the height
                             // read here and 0.5 above it. It has no end of its own and runs until
                             // the Kill in HelocopterFall.
                             Tween()
                                 .LocalMoveY(flight, flight->LocalPosition().y + 0.5f, 1)
                                 .Eased(Ease::InOutSine)
                                 .Looped(kEndless, LoopStyle::BackAndForth)
                                 .Delayed(3)
                                 .Keyed(HelicopterRigid);
                         })
            .Keyed(this);
    }

    // Bursting the left bike first costs the trap: BikeRightBroke then returns before it can set
    // BelowDoorGetStuck.
    void BikeLeftBroke() {
        BikeLeftWasBroke = true;
        BurstOrExplode(BikeLeft->Object());
        if (BikeRightWasBroke) return;
        const Ref<RigidBody> body = BikeRight->Get<RigidBody>();
        // A kinematic body ignores forces, so it has to be released before the push.
        body->SetKinematic(false);
        body->AddForce({200, 0, 0});
    }

    void BikeRightBroke() {
        BikeRightWasBroke = true;
        BurstOrExplode(BikeRight->Object());
        if (BikeLeftWasBroke) return;
        const Ref<RigidBody> body = BikeLeft->Get<RigidBody>();
        body->SetKinematic(false);
        body->AddForce({-300, 0, 0});
        body->AddTorque({-500, 0, 0});
        BelowDoorGetStuck = true;
        // With its listener gone, a later hit no longer makes this stage burst the bike that
        // blocks the door.
        BikeLeft->SwitchEvent.Remove(this, &StageRobEscapeHelicopter::BikeLeftBroke);
    }

    void HelocopterFall() {
        _fanHit = true;
        ParticleSmoke->SetPosition(Helicopter()->Position());
        ParticleSmoke->SetActive(true);
        ParticleSmoke->Add<CustomFollow>()->SetTargetFollow(Helicopter());
        // The tweens have to end before the body is released, or they would go on carrying the
        // parent and the falling helicopter with it.
        Tween().Kill(HelicopterRigid);
        HelicopterRigid->SetKinematic(false);
        // The flag is read only here, at the moment of the hit: reaching the roof trigger a moment
        // later does not start the run.
        if (Building1GetAffect) {
            Target->MovePathManual();
            Robber()->RunAnimation();
            // Meant for the end of the first path only; TargetOnDoor removes it before the exit
            // path reports its own end through the same event.
            Listen(Target->MoveDone, &StageRobEscapeHelicopter::TargetOnDoor);
            Tween()
                .DelayedCall(0.3f,
                             [this] {
                                 Tween().LocalRotate(DoorTop, DoorTop->LocalAngles() + Vec3{0, 90, 0}, 0.1f);
                             })
                .Keyed(this);
        } else {
            Tween().DelayedCall(1, [this] { ParticleSmoke->SetActive(false); }).Keyed(this);
        }
    }

    void HelicopterOnTopOfBuilding() {
        Rope->SetActive(false);
        BurstOrExplode(Helicopter());
        Tween().ShakePosition(BuildingRobLandingOn, 2, 0.05f, 30, 90, true).Keyed(BuildingRobLandingOn);
    }

    void HelicopterNearestBuilding1() { Building1GetAffect = true; }

    void TargetOnDoor() {
        Target->MoveDone.Remove(this, &StageRobEscapeHelicopter::TargetOnDoor);
        const Ref<SceneObject> robber = Target->Object();
        robber->SetPosition(DoorBottom->Position() + Vec3{-2, 0, 1.5f});
        // The bike has to be in place by now; bursting the right one after he arrives no longer
        // changes the ending.
        if (BelowDoorGetStuck) {
            Tween().ShakePosition(DoorBottom, 0.5f, 0.05f, 30, 90, true);
            Tween().DelayedCall(1.5f, [this] { ExploseBuilding(true); }).Keyed(this);
            return;
        }
        // Counted from his arrival, the door opens and he runs at 0.5 s, and the building blows up
        // at 2 s. The stage is lost when the exit path ends, not at the blast.
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.5f)
            .Call([this] {
                Tween().LocalRotate(DoorBottom, DoorBottom->LocalAngles() + Vec3{0, -90, 0}, 0.1f);
                Target->SetPathManual(PathExit, 3.5f);
                Target->MovePathManual();
                Robber()->RunAnimation();
                Listen(Target->MoveDone, [] { Lose(); });
            })
            .Interval(1.5f)
            .Call([this] { ExploseBuilding(false); });
    }

    // The building blows up either way; isDead says whether the robber is still inside and dies
    // with it.
    void ExploseBuilding(bool isDead) {
        ParticleSmoke->SetActive(false);
        for (const Ref<Breakable> part : Building1List) {
            if (part) Fracture::Explode(part->Object());
        }
        if (!isDead) return;
        const Ref<Enermy> robber = Robber();
        robber->GameClear(false);
        SpillBloodBesideHip(robber);
    }
};

REGISTER_COMPONENT(StageRobEscapeHelicopter)

}  // namespace
