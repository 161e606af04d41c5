/*
 * Checks things that move or sense by themselves: walkers, patrols, conveyors, triggers, rays and
 * wheels. Most tests play a stage text, run it for a set time and compare the place reached with
 * the one that speed and distance give. Turns are found by watching x from frame to frame, so
 * movers of different kinds can share one check. Some tests also change the time scale, to get
 * long steps or to freeze the stage.
 */
#include <gmock/gmock.h>

#include "blocks/block_test.h"
#include "blocks/effects/aim_sight.h"
#include "blocks/effects/particle_stop_handle.h"
#include "blocks/movement/path_follow.h"
#include "blocks/props/conveyor.h"
#include "blocks/sensors/custom_raycast_handle.h"
#include "core/object_properties.h"
#include "stages/script.h"

namespace {

class MovementTest : public BlockTest {
protected:
    /// The x, rounded, of each place where the object turns round within that time.
    std::vector<int> TurningPoints(std::string_view name, float seconds) {
        std::vector<int> turns;
        float heading = 0;
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            const float before = At(name).x;
            RunFrames(1);
            const float step = At(name).x - before;
            // The signs differ when this step goes against the last real movement. A walker that
            // reaches 3 and then steps back has a positive heading and a negative step, and 3 is
            // noted.
            if (step * heading < 0) turns.push_back(static_cast<int>(std::lround(before)));
            // A step too small to count leaves the heading alone, so a mover that waits at an end
            // is still seen to turn when it sets off again.
            if (std::abs(step) > 1e-4f) heading = step;
        }
        return turns;
    }
};

TEST_F(MovementTest, EndlessMoversWaitForTheFirstTapAndThenGoToAndFro) {
    const char* movers[] = {
        "ObjectMovement: {moveState: Path, pathParent: Route, speed: 8}",
        "ObjectMovement: {moveState: MoveToPingPong, targetPosition: [3, 0], pingpongDelayTime: 0.5, speed: 8}",
        "PathFollow: {PathParent: Route, Speed: 4, Looping: true}",
    };
    for (const char* mover : movers) {
        SCOPED_TRACE(mover);
        Restart();
        Load(fmt::format("- {{name: Route, path: [[-2, 0], [0, 0], [3, 0]]}}\n- {{name: Walker, at: [-2, 0], {}}}",
                         mover));
        RunSeconds(1);
        // Exactly the start value, since a full second without the tap must not move it at all.
        EXPECT_EQ(At("Walker").x, -2);
        StartTap();
        // A fourth turn may or may not fall within the 5.8 seconds, depending on the mover. The
        // order of the places is fixed.
        EXPECT_THAT(TurningPoints("Walker", 5.8f),
                    testing::AnyOf(testing::ElementsAre(3, -2, 3), testing::ElementsAre(3, -2, 3, -2)));
    }
}

// Spot is a path of a single point, so it has no length to travel. The others have a speed that is
// left out, negative or 0. They all start at the origin and must still be there after two seconds.
TEST_F(MovementTest, MoversWithNoSpeedOrNoWayStandStill) {
    Play(R"(
- {name: Route, path: [[0, 0], [3, 0]]}
- {name: Spot, path: [[0, 0]]}
- name: Movers
  objects:
    - {ObjectMovement: {moveState: Path, pathParent: Route}}
    - {ObjectMovement: {moveState: Path, pathParent: Spot, speed: 2}}
    - {ObjectMovement: {moveState: MoveToPingPong, targetPosition: [3, 0], speed: -1}}
    - {PathFollow: {PathParent: Route, Speed: 0}}
    - {PathFollow: {PathParent: Spot, Looping: true}})");
    RunSeconds(2);
    for (const Ref<SceneObject> mover : Find("Movers")->Children()) EXPECT_TRUE(Near(mover->Position(), {}));
}

TEST_F(MovementTest, ManualPathReportsItsEndUnlessTheWalkerDied) {
    Play(R"(
- {name: Enemy, use: target, at: [-2, 0], ObjectMovement: {}, Enermy: {ShouldCallGameClearAfterDead: false}}
- {name: Route, path: [[0, 0], [2, 0], [2, 0, 2]]}
- {name: Spot, path: [[9, 0]]})");
    const Ref<ObjectMovement> mover = Find<ObjectMovement>("Enemy");
    int arrivals = 0;
    mover->Listen(mover->MoveDone, [&] { ++arrivals; });

    SendAlong(mover, Find("Route"), 2);
    RunSeconds(1.5f);
    // From -2 he first walks to the route's start at 0. At speed 2 he covers 3 units in 1.5
    // seconds, which brings him to x 1.
    EXPECT_TRUE(Near(At("Enemy"), {1, 0, 0}, 0.05f));
    EXPECT_NEAR(Find("Enemy")->Angles().y, 90, 0.1f);
    EXPECT_EQ(AnimatorOf(mover)->State(), "walk");
    // The way is 2 + 2 + 2 = 6 units long and takes 3 seconds, and 1.5 + 1.6 is just past that.
    RunSeconds(1.6f);
    EXPECT_TRUE(Near(At("Enemy"), {2, 0, 2}));
    EXPECT_EQ(AnimatorOf(mover)->GetFloat("Speed_f"), 0);
    EXPECT_EQ(arrivals, 1);

    // A path of one point at speed 0 has nothing to walk, but whoever waits for the arrival must
    // still hear of it.
    SendAlong(mover, Find("Spot"), 0);
    RunFrames(2);
    EXPECT_EQ(arrivals, 2);

    SendAlong(mover, Find("Route"), 2);
    RunFrames(1);
    Find<Enermy>("Enemy")->GameClear(false);
    // Orders given to a dead man. Neither may move him or report an arrival.
    SendAlong(mover, Find("Route"), 2);
    mover->MoveToPositionCustom({9, 0, 0}, "Action", 1, "NONE");
    // The way from here is about 2.83 + 4 units, or 3.4 seconds at speed 2, so an arrival would
    // show within 5.
    RunSeconds(5);
    EXPECT_TRUE(Near(At("Enemy"), {2, 0, 2}, 0.1f));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(MovementTest, PatrolTurnsEvenWhenAStepCarriesItPastAMarker) {
    Play(R"(
- {name: Enemy, use: target, PatrolMovement: {enermy: ., targetMoveLeft: Left, targetMoveRight: Right, leftSafePoint: Left, rightSafePoint: Right}}
- {name: Left, at: [-2.8, 0]}
- {name: Right, at: [1.7, 0]})");
    // One frame now covers 15 times the usual way. A patrol that turned only when close to a
    // marker could step over it and walk on for good.
    Time::SetScale(15);
    // The places are rounded, so -2.8 gives -3 and 1.7 gives 2.
    EXPECT_THAT(TurningPoints("Enemy", 0.5f), testing::ElementsAre(-3, 2, -3));
}

TEST_F(MovementTest, ConveyorCarriesOnlyWhatItNamesAndADoorOpensForAPerson) {
    Play(R"(
- {name: Belt, use: test/zone, size: [20, 1, 6], Conveyor: {NameAffect: Parcel, RollSpeed: 2, RotationBarParent: Rollers}}
- {name: Rollers, objects: [{name: Roller}]}
- {name: Parcel, use: test/faller, at: [0, 0.5]}
- {name: Rock, use: test/faller, at: [0, 0.5, 2]}
- {name: Hinge, at: [0, 1, 9], objects: [{use: test/zone, Door: {}}]}
- {use: person, at: [0, 0, 9]})");
    const float from = At("Parcel").x;
    const float roll = Find("Roller")->Angles().z;
    RunSeconds(0.5f);
    // Speed 2 for half a second is 1 unit, towards negative x. Rock lies on the same belt but has
    // another name, so it stays.
    EXPECT_NEAR(At("Parcel").x - from, -1, 0.06f);
    EXPECT_NEAR(At("Rock").x, 0, 0.01f);
    EXPECT_NEAR(Find("Roller")->Angles().z - roll, 90, 1);

    Find<Conveyor>("Belt")->Rotate(false, true);
    RunSeconds(0.5f);
    // The belt now carries Parcel the same 1 unit back, while the rollers keep the angle they had.
    EXPECT_NEAR(At("Parcel").x, from, 0.1f);
    EXPECT_NEAR(Find("Roller")->Angles().z - roll, 90, 1);
    // The door has swung by 60 degrees the negative way, which reads as 300.
    EXPECT_NEAR(Find("Hinge")->Angles().y, 300, 0.01f);
}

TEST_F(MovementTest, ConveyorRunsALooseBodyUpToAWallWithoutPressingItIn) {
    Play(R"(
- {name: Belt, use: test/zone, size: [20, 1, 6], Conveyor: {NameAffect: Parcel, RollSpeed: 3, RotationBarParent: Rollers}}
- {name: Rollers}
- {name: Parcel, use: test/faller, at: [0, 0.5]}
- {name: Wall, use: test/box, at: [-3, 1], size: [1, 2, 4]})");
    RunSeconds(3);
    // The wall's face is at -2.5 and the parcel is a unit wide.
    EXPECT_NEAR(At("Parcel").x, -2, 0.02f);

    Find<Conveyor>("Belt")->Rotate(false, false);
    RunSeconds(0.5f);
    // Backwards at speed 3 for half a second: -2 + 1.5 = -0.5. A parcel wedged into the wall would
    // not keep to that.
    EXPECT_NEAR(At("Parcel").x, -0.5f, 0.15f);
}

TEST_F(MovementTest, TriggersKeepTheirGuardAndTheirCondition) {
    Play(R"(
- name: Zone
  use: test/zone
  at: [0, 5]
  TriggerEditorEvent: {TriggerType: PHYSICS_TRIGGER_ENTER, RepeatType: ALWAYS, OnTrigger: {on: Tally, call: TriggerSwitch}}
  TriggerActivateObject: {TriggerType: PHYSICS_TRIGGER_ENTER, TriggerCondition: HAS_PROPERTY, Argument_0: In, Target: Lamp}
- {name: Tally, SwitchObject: {activeTime: 10}}
- {name: Lamp}
- {name: Visitor, use: test/box, at: [0, 5], active: false, ObjectProperties: {ListProperties: [Inside]}})");
    const auto visit = [&] {
        Show(Find("Visitor"));
        RunSeconds(0.1f);
        Hide(Find("Visitor"));
        RunSeconds(0.2f);
        // ActiveTime counts down from 10, so this is the number of switches thrown since the start
        // and not by this visit alone.
        return 10 - Find<SwitchObject>("Tally")->ActiveTime();
    };
    EXPECT_EQ(visit(), 1);
    // The zone repeats, but this visit comes only 0.3 seconds after the one that counted and is
    // ignored. The next, 0.6 seconds after it, counts again.
    EXPECT_EQ(visit(), 1);
    EXPECT_TRUE(IsActive(Find("Lamp")));
    // Until now the visitor had the property Inside, which merely begins with In and must not
    // satisfy the condition.
    Find<ObjectProperties>("Visitor")->SetProperties("In");
    EXPECT_EQ(visit(), 2);
    EXPECT_FALSE(IsActive(Find("Lamp")));

    Show(Find("Lamp"));
    // Lets the pause between visits pass, so that a lamp that stays on can only mean that its
    // trigger is spent.
    RunSeconds(1);
    visit();
    EXPECT_TRUE(IsActive(Find("Lamp"))) << "it fires once";
}

TEST_F(MovementTest, RaySensorTellsAListedHitFromNoHitAndFromAnyOther) {
    Play(R"(
- {name: Eye, at: [0, 5], rotate: [0, 90, 0], CustomRaycastHandle: {targetObjectList: Prey, targetLayer: Default, distance: 6}}
- {name: Screen, use: test/box, at: [2, 5]}
- {name: Prey, use: test/box, at: [4, 5]})");
    const Ref<CustomRaycastHandle> eye = Find<CustomRaycastHandle>("Eye");
    std::string heard;
    eye->onRaycastHit.Set(&*eye, [&] { heard += "hit "; });
    eye->onRaycastFailed.Set(&*eye, [&] { heard += "none "; });
    RunFrames(1);
    for (const char* name : {"Screen", "Prey"}) {
        Hide(Find(name));
        RunFrames(2);
    }
    // The frame with Screen in the way adds nothing, as the ray hits something that is not listed.
    // Then two frames reach Prey, and two reach nothing.
    EXPECT_EQ(heard, "hit hit none none ");
}

TEST_F(MovementTest, AimSightStaysBoundedWhileTimeStandsStillOrWithNoSpacing) {
    Play(R"(
- {name: Sight, at: [0, 5], rotate: [0, 90, 0], AimSight: {Dot: red_dot, Delta: 1}}
- {name: Wall, use: test/box, at: [4.95, 5]})");
    Time::SetScale(0);
    RunSeconds(1);
    // The wall's face is 4.45 away, so dots sit at 0, 1, 2, 3 and 4. A second of frames with time
    // stopped must not pile up more.
    EXPECT_EQ(Count("Dot"), 5);
    Find<AimSight>("Sight")->Delta = 0;
    RunFrames(1);
    // A spacing of 0 must not ask for endless dots. The 45 here are what a spacing of 0.1 gives
    // over 4.45.
    EXPECT_EQ(Count("Dot"), 45);

    Time::SetScale(1);
    Hide(Find("Wall"));
    RunFrames(3);
    // With nothing for the sight to hit, the dots go away as well.
    EXPECT_EQ(Count("Dot"), 0);
}

TEST_F(MovementTest, EffectsAndSettingsLastAsLongAsTheirObjects) {
    Play(R"(
- {name: Lens, Camera: {targetSize: 64}, FluidRenderer: {iterations: 2}, CustomFixedDeltaTime: {}, AutoDestroy: {}}
- {name: Puff, ParticleSystem: {playOnShow: false, burst: 3, duration: 0.1, lifetime: 0.5}, ParticleStopHandle: {}})");
    const Ref<ParticleStopHandle> puff = Find<ParticleStopHandle>("Puff");
    int stops = 0;
    puff->Listen(puff->OnParticleStop, [&] { ++stops; });
    // The system does not play when shown, so the listener is in place before the only burst
    // starts. It ends well within the 1.2 seconds below.
    puff->PlayParticle();
    EXPECT_EQ(Find<Camera>("Lens")->GetBlur().value().iterations, 2);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.04f);
    RunSeconds(1.2f);
    EXPECT_FALSE(Find("Lens"));
    // The longer physics step lasts only as long as Lens, which AutoDestroy has removed by now.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
    EXPECT_EQ(stops, 1);
}

TEST_F(MovementTest, WheelsRollWithForwardTravelAndNotWithASidewaysSlide) {
    const Ref<SceneObject> car = Place("{use: car, scale: 2}");
    RunFrames(1);
    // The axle is as high as the wheel's radius, so this is the length of rim that a quarter turn
    // lays on the ground. Reading the height from the scene takes in the car's scale.
    const float quarterTurn = glm::radians(90.0f) * Find("Axle0")->Position().y;

    car->SetPosition({0, 0, 3});
    RunFrames(1);
    // The car slid 3 along z, across its rolling direction, so the wheel has not turned.
    EXPECT_TRUE(Near(Find("Axle0")->Up(), kUp));

    car->SetPosition({quarterTurn, 0, 3});
    RunFrames(1);
    // After a quarter turn forwards, what pointed up on the wheel points ahead.
    EXPECT_TRUE(Near(Find("Axle0")->Up(), car->Forward()));
}

}  // namespace
