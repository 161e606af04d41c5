/*
 * Tells small stories as a table and plays each one as a test of its own. A story gives the
 * objects of a stage, perhaps something to shoot, and the expected end with its time. The test
 * plays the text, shoots if asked, runs to the end and compares the state and, for a win or loss,
 * the seconds. It then retries the stage, so that leaving is tried from wherever the story
 * stopped.
 */
#include "blocks/block_test.h"

namespace {

/// A scene, what is shot in it, and how and when it ends.
struct Story {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A list in the stage format, handed to Play as it stands. Names in it serve for links between
    // objects and for shootAt.
    const char* objects;
    // GOES_ON means that neither a win nor a loss may come before RunToEnd gives up.
    EGameState outcome;
    /// From the start tap, or from the shot. Not checked for a stage that goes on.
    float seconds = 0;
    // The name of the object to shoot at, or null when the story runs without a shot. It may be a
    // bare object that only marks a spot, such as Aim at height 8, on the rope between its top at
    // 10 and the load at 5.
    const char* shootAt = nullptr;
    // Seconds from the start tap to the shot, without effect when shootAt is null. TntAtItsMark
    // takes 1.5, so that the charge has dropped from height 2 onto its mark before it is shot.
    float shootAfter = 0.5f;
};

// GoogleTest finds this through the namespace of Story, so the two must stay together. Without it
// a story would be printed as raw bytes, which could not serve as a test name.
void PrintTo(const Story& story, std::ostream* out) {
    *out << story.name;
}

constexpr EGameState WIN = EGameState::WIN;
constexpr EGameState LOSE = EGameState::LOSE;
// The state of a stage that is still being played, given a name that reads well in the table.
constexpr EGameState GOES_ON = EGameState::RACE;

// Many entries form pairs that differ in one condition, to show what decides the end. The charge
// kills only with isHasCollider, the bomb needs Explose_Dead under it, the TNT needs its
// MarkCollider, and the truck moves on only if its barrier can burst. A person takes about two
// seconds to fall before the stage is won, so a charge that kills at once has 2, and a load that
// must drop first has 2.55. Keep such pairs together when a rule changes. Entries whose names
// begin with Kit use the ready-made pieces in place of plain test shapes.
const Story kStories[] = {
    {"ShotChargeKillsTheTarget", R"(
- {use: target}
- {name: Charge, use: test/box, at: [1.5, 0.5], SwitchObject: {}, Explosion: {isHasCollider: true}})",
     WIN, 2, "Charge"},
    {"ChargeWithoutColliderOnlyBangs", R"(
- {use: target}
- {name: Charge, use: test/box, at: [1.5, 0.5], SwitchObject: {}, Explosion: {}})",
     GOES_ON, 0, "Charge"},
    {"LossBeatsWinWhenOneBlastKillsBoth", R"(
- {use: target}
- {use: target, at: [3, 0], Enermy: {ShouldCallGameClearAfterDead: false, ShouldCallGameOverAfterDead: true}}
- {name: Charge, use: test/box, at: [1.5, 0.5], SwitchObject: {}, Explosion: {isHasCollider: true}})",
     LOSE, 1.9f, "Charge"},
    {"CutRopeDropsItsLoadOnTheTarget", R"(
- {use: target}
- {name: Load, use: test/faller, at: [0, 5], layer: Hurt}
- {use: cut_rope, at: [0, 10], to: Load}
- {name: Aim, at: [0, 8]})",
     WIN, 2.55f, "Aim"},
    {"BurstShelfDropsItsLoadOnTheTarget", R"(
- {use: target}
- {name: Shelf, use: test/box, at: [0, 4], layer: Destroyable}
- {use: test/faller, at: [0, 5], layer: Hurt})",
     WIN, 2.55f, "Shelf"},
    {"DestroyedRopeDropsItsBarrel", R"(
- {use: target}
- {name: Barrel, use: test/box, at: [0, 5], layer: Hurt, RigidBody: {kinematic: true}}
- {name: Line, use: test/box, at: [0, 8], layer: Destroyable, Rope: {barelRigid: Barrel}})",
     WIN, 2.55f, "Line"},
    {"BombExplodesOnItsMark", R"(
- {use: target}
- {name: Explose_Dead, use: test/box, at: [1.6, 0.5]}
- {use: test/faller, at: [1.6, 3], Bomb: {}})",
     WIN, 2.5f},
    {"BombOnPlainGroundStaysWhole", R"(
- {use: target}
- {use: test/faller, at: [1.6, 3], Bomb: {}})",
     GOES_ON},
    {"DisarmedObjectKillsNobody", R"(
- {use: target, ObjectMovement: {moveState: Path, pathParent: Route, speed: 20}}
- {name: Route, path: [[0, 0], [4, 0]]}
- {name: Pad_removeHurt, use: test/box, at: [4, -0.4]}
- {use: test/faller, at: [4, 0.7], layer: Hurt, HurtObjectController: {}})",
     GOES_ON},
    {"TntAtItsMark", R"(
- {name: Enemy, use: target, at: [-4, 0], EnemyDropToFloor: {floorLayer: Default}}
- {name: MarkCollider, use: test/zone, at: [3, 0.5]}
- name: Charge
  use: test/faller
  at: [3, 2]
  TNT: {enemy: Enemy, hurtObject: Killer, particleParent: Sparks}
  objects:
    - {name: Killer, layer: Hurt, HurtObject: {}, SphereCollider: {trigger: true, enabled: false}}
    - {name: Sparks, ParticleSystem: {playOnShow: false, burst: 5}})",
     WIN, 2, "Charge", 1.5f},
    {"TntShortOfItsMark", R"(
- {name: Enemy, use: target, at: [-4, 0]}
- {name: MarkCollider, use: test/zone, at: [0, 0.5]}
- name: Charge
  use: test/faller
  at: [3, 0.5]
  TNT: {enemy: Enemy, hurtObject: Killer, particleParent: Sparks}
  objects:
    - {name: Killer, layer: Hurt, HurtObject: {}, SphereCollider: {trigger: true, enabled: false}}
    - {name: Sparks})",
     GOES_ON, 0, "Charge"},
    {"AxeKillsTheTarget", R"(
- {use: target}
- {use: test/zone, at: [0, 2], Axe: {}})",
     WIN, 4},
    {"AxeCannotWinOnceTheVictimIsHit", R"(
- {use: target}
- {name: Lady, use: person, at: [4, 0], CustomCollisionHandle: {useTrigger: true}}
- {use: test/zone, at: [0, 2], Axe: {victim: Lady}}
- {use: test/faller, at: [4, 5], layer: Hurt})",
     GOES_ON},
    {"ShotAxeNeverLands", R"(
- {use: target}
- {name: Blade, use: test/faller, at: [0, 9], layer: Hurt, RigidBody: {drag: 4}, Axe: {}})",
     GOES_ON, 0, "Blade"},
    {"LeverWinsWhenHeLands", R"(
- {use: target}
- {use: test/zone, Lever: {}})",
     WIN, 1},
    {"Fan", R"(
- {use: target}
- {use: test/zone, at: [0, 3], Fan: {wings: Wings}, objects: [{name: Wings}]})",
     WIN, 3.2f},
    {"Ladder", R"(
- {use: target}
- {use: test/zone, at: [0, 1], Ladder: {}})",
     WIN, 3.2f},
    {"RollingStone", R"(
- {use: target}
- {name: Wall, use: test/box, at: [9, 0.5]}
- {use: test/faller, at: [-2, 0.5], RigidBody: {velocity: [6, 0]}, Stone: {wall: Wall}})",
     WIN, 3.3f},
    {"KillerThatOnlyHitsASittersShins", R"(
- {use: target, start: sit, rotate: [0, -90, 0]}
- {use: test/faller, at: [-2, 0.4], size: 0.8, layer: Hurt, RigidBody: {velocity: [6, 0]}})",
     WIN, 2.1f},
    {"StoneThatHitItsWallIsHarmless", R"(
- {use: target, ObjectMovement: {moveState: Path, pathParent: Route, speed: 4}}
- {name: Route, path: [[0, 0], [4, 0]]}
- {name: Wall, use: test/box, at: [4, -0.4]}
- {use: test/faller, at: [4, 0.7], HurtObject: {}, Stone: {wall: Wall}})",
     GOES_ON},
    {"TrapsIgnoreSomeoneWhoIsNoTarget", R"(
- {use: person}
- {use: test/zone, at: [0, 1], Lever: {}, Ladder: {}, Fan: {}, Stone: {wall: .}, Axe: {}, Truck: {}})",
     GOES_ON},
    {"SpikesComeDownOnTheTarget", R"(
- {use: target}
- {use: test/zone, at: [0, 5.4], rotate: 180, layer: Hurt, SpikePlatform: {}})",
     WIN, 4},
    {"PatrolEscapesByTheExit", R"(
- {name: Enemy, use: target, PatrolMovement: {enermy: ., targetMoveLeft: Left, targetMoveRight: Right, leftSafePoint: Left, rightSafePoint: Right}}
- {name: Left, at: [-6, 0]}
- {name: Right, at: [6, 0]}
- {use: test/zone, at: [-3.15, 1], ExitDoor: {character: Enemy}})",
     LOSE, 6.3f},
    {"TruckWaitsAtItsBarrier", R"(
- {use: target, at: [4, 0]}
- {name: Van, use: test/zone, at: [-4, 1], Truck: {}}
- {use: test/box, at: [-2, 1], tag: Barrier, Barrier: {truck: Van}})",
     GOES_ON},
    {"TruckRacesOnWhenItsBarrierBursts", R"(
- {use: target, at: [4, 0]}
- {name: Van, use: test/zone, at: [-4, 1], Truck: {}}
- {name: Bar, use: test/box, at: [-2, 1], tag: Barrier, layer: Destroyable, Barrier: {truck: Van}})",
     WIN, 4.05f, "Bar", 1},
    {"SwitcherLiftsTheTargetIntoTheSpikes", R"(
- {name: Up, objects: [{use: target}]}
- {name: Down, at: [4, 4], objects: [{use: ally}]}
- {name: High, at: [0, 4]}
- {name: Low, at: [4, 0]}
- {use: test/zone, at: [0, 7], layer: Hurt}
- name: Handle
  use: test/box
  at: [-4, 3]
  Switcher: {onSwitcherActivated: {call: PlatformMovement.Active}}
  PlatformMovement: {enemyPlatform: Up, enemyTarget: High, victimPlatform: Down, victimTarget: Low})",
     WIN, 2.9f, "Handle"},
    {"WarpSendsAKillerOverTheTarget", R"(
- {use: target}
- {name: Exit, at: [0, 4]}
- {use: test/zone, at: [4, 1], Warp: {target: Exit}}
- {use: test/faller, at: [4, 3], layer: Hurt})",
     WIN, 2.55f},
    {"FallingWeightBreaksTheShelf", R"(
- {use: target}
- {use: test/box, at: [0, 4], TriggerBreak: {TriggerType: PHYSICS_COLLISION_ENTER}}
- {use: test/faller, at: [0, 6], layer: Hurt})",
     WIN, 3},
    {"TriggerPlaysTheClipThatLowersASaw", R"(
- {use: target}
- name: Saw
  use: test/zone
  at: [0, 5.4]
  layer: Hurt
  ClipPlayer: {enabled: false, clips: {lower: {length: 2, tracks: {.: {offset: {0: 0, 2: [0, -4, 0]}}}}}}
- {use: test/zone, at: [4, 1], TriggerAnimation: {TriggerType: PHYSICS_TRIGGER_ENTER, Target: Saw, AnimationName: lower}}
- {use: test/faller, at: [4, 3]})",
     WIN, 3.4f},
    {"TriggerStopsTheWalkerShortOfTheSaw", R"(
- {name: Enemy, use: target, PathFollow: {PathParent: Route, Speed: 3}}
- {name: Route, path: [[0, 0], [6, 0]]}
- {use: test/zone, at: [3, 1], TriggerActivateComponent: {TriggerType: PHYSICS_TRIGGER_ENTER, Target: Enemy}}
- {use: test/zone, at: [6, 1], layer: Hurt})",
     GOES_ON},
    {"FirstTapSendsASawAlongItsPath", R"(
- {use: target, Stage72Singleton: {pathMovement: Saw}}
- {name: Saw, use: test/zone, at: [0, 5.4], layer: Hurt, PathTween: {points: [[0, 1.4, 0]], duration: 2}})",
     WIN, 3},
    {"FallingPersonHitsTheLosingFloor", R"(
- {use: person, solid: true, at: [0, 2], RigidBody: {kinematic: false}}
- {use: test/box, at: [0, 0.5], TriggerGameOver: {}})",
     LOSE, 2.4f},
    {"KitBarrelExplodes", R"(
- {use: target}
- {name: Drum, use: explosive_barrel, at: [1.5, 0.85], explodes: true})",
     WIN, 2, "Drum"},
    {"KitCrateOnlyBangs", R"(
- {use: target}
- {name: Crate, use: tnt, at: [1.5, 0.7], explodes: harmless})",
     GOES_ON, 0, "Crate"},
    {"KitBombFallsOnTheTarget", R"(
- {use: target}
- {use: bomb, at: [0, 5], body: dynamic, armed: true})",
     WIN, 2.5f},
    {"KitAxeFallsOnTheTarget", R"(
- {use: target}
- {use: axe, at: [0, 6], body: kinematic, kills: false, armed: true})",
     WIN, 4},
    {"KitSpikesComeDown", R"(
- {use: target}
- {use: spikes, at: [0, 5.5], rotate: 180, armed: true})",
     WIN, 4},
    {"KitRotor", R"(
- {use: target}
- {use: fan_rotor, at: [0, 3], kills: false, armed: true})",
     WIN, 3.2f},
    {"KitLadder", R"(
- {use: target}
- {use: ladder, at: [1, 0], armed: true})",
     WIN, 3.2f},
    {"KitStoneGoesThroughAPortal", R"(
- {use: target}
- {name: Exit, at: [0, 5]}
- {use: portal, at: [4, 1], leads_to: Exit}
- {use: rock, at: [4, 3], body: dynamic, stops_at: Ground})",
     WIN, 3.8f},
    {"KitTruckRacesOnWhenItsBarrierIsShot", R"(
- {use: target, at: [5, 0]}
- {name: Van, use: truck, at: [-6, 0], drives: true}
- {name: Bar, use: barrier, at: [0, 0.1], stops: Van}
- {name: Aim, at: [0.5, 0.9]})",
     WIN, 4, "Aim", 3},
};

// BlockTest already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class OutcomeTest : public BlockTest, public testing::WithParamInterface<Story> {};

TEST_P(OutcomeTest, EndsAsTold) {
    // A reference is enough, because GoogleTest keeps the parameter for as long as the test runs.
    const Story& story = GetParam();
    Play(story.objects);
    if (story.shootAt) {
        // The stage runs on before the shot, so things may already have fallen or driven off. In
        // KitTruckRacesOnWhenItsBarrierIsShot the truck gets 3 seconds to come up to the barrier.
        RunSeconds(story.shootAfter);
        ShootAt(story.shootAt);
    }
    // Counts from this call and so leaves out the wait before the shot. The 4.05 seconds of
    // TruckRacesOnWhenItsBarrierBursts end about 5 seconds after the tap.
    const float seconds = RunToEnd();
    EXPECT_EQ(State(), story.outcome);
    // A stage that goes on has no end to time, and the seconds returned then only tell how long
    // RunToEnd waited.
    if (story.outcome != GOES_ON) {
        // The margin takes up small shifts in the physics: a story with 2.55 may end between 2.4
        // and 2.7.
        EXPECT_NEAR(seconds, story.seconds, 0.15f);
    }
    // Leaving the stage runs every destroy and disable step with half of the scene gone.
    const Ref<GameManager> old = Manager();
    // Called on the manager held above, which also lets the wait below tell the new stage from the
    // one being left. It has to work after a win, after a loss and in the middle of play.
    old->Retry();
    EXPECT_TRUE(RunUntilReloaded(old));
}

// Makes one test for each entry, named after its story, as in
// Blocks/OutcomeTest.EndsAsTold/KitRotor. A new entry in the table needs no other change. ValuesIn
// copies the stories, and the pointers in them stay good because they point to string literals.
INSTANTIATE_TEST_SUITE_P(Blocks, OutcomeTest, testing::ValuesIn(kStories), testing::PrintToStringParamName());

}  // namespace
