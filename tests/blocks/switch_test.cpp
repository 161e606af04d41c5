/*
 * Plays small stages written as YAML, shoots, taps or shows their objects, and checks what the
 * switches, ropes, block towers and first tutorial do in answer. Play builds the objects, Find
 * looks them up by name, ShootAt fires at one of them, and RunSeconds lets motion and physics go
 * on before a result is read. The order of steps within a test matters, because each shot changes
 * the state that the next step starts from. The tests that loop over several cases call Restart
 * first, so that each case gets a new stage.
 */
#include <gmock/gmock.h>

#include "blocks/block_test.h"
#include "blocks/props/block.h"
#include "blocks/ropes/cutable_rope.h"
#include "blocks/ropes/rope2.h"
#include "blocks/switches/touchable_object.h"
#include "engine/visual/camera.h"
#include "stages/numbered/stage1.h"

namespace {

using testing::ElementsAre;
using SwitchTest = BlockTest;

// SwitchEvent is limited by activeTime, LeverEvent is not. Plain takes 2 taps, so three hits on
// its child Knob raise switch true, switch false and then no switch, while lever goes true, false,
// true. Sprung does not toggle: both of its hits report true, and each is followed by a touch.
TEST_F(SwitchTest, AcceptsOnlyItsTapsButReportsEveryHit) {
    Play(R"(
- {name: Plain, at: [-4, 3], SwitchObject: {activeTime: 2}, objects: [{name: Knob, use: test/box}]}
- {name: Sprung, use: test/box, at: [4, 3], TouchableObject: {switchType: Lever, activeTime: 2}})");
    const Ref<SwitchObject> plain = Find<SwitchObject>("Plain");
    const Ref<TouchableObject> sprung = Find<TouchableObject>("Sprung");
    std::vector<std::string> heard;
    // The inner lambda copies what, because that parameter is gone once note has returned. It
    // refers to heard, which lives until the test ends.
    const auto note = [&](std::string what) {
        return [&heard, what](bool on, Ref<SceneObject> object) {
            heard.push_back(fmt::format("{} {} {}", object->Name(), what, on));
        };
    };
    plain->Listen(plain->SwitchEvent, note("switch"));
    plain->Listen(plain->LeverEvent, note("lever"));
    sprung->Listen(sprung->SwitchEvent, note("switch"));
    sprung->Listen(sprung->onTouchEvent, [&] { heard.push_back("touch"); });

    for (const char* name : {"Knob", "Knob", "Knob", "Sprung", "Sprung"}) ShootAt(name);

    EXPECT_THAT(heard, ElementsAre("Plain switch true", "Plain lever true", "Plain switch false", "Plain lever false",
                                   "Plain lever true", "Sprung switch true", "touch", "Sprung switch true", "touch"));
}

TEST_F(SwitchTest, FireSwapsItsLookDrivesItsMoversAndLightsCharges) {
    Play(R"(
- name: Hearth
  use: test/zone
  at: [0, 3]
  BoxCollider: {shotsPass: false}
  SwitchObject: {switchType: Fire, activeTime: 2, onObject: Flame, offObject: Ash, listObj: Moth}
- {name: Flame}
- {name: Ash, active: false}
- {name: KegExplose, use: test/box, at: [0, 3, 0.8]}
- {name: Moth, at: [5, 8], ObjectMovement: {moveState: MoveToPosition, targetPosition: [1, 8], speed: 8}})");
    RunSeconds(0.5f);
    // The switch starts off and sets its look to match without a shot: the template has Flame
    // active and Ash inactive, and here both are the other way round.
    EXPECT_TRUE(!IsActive(Find("Flame")) && IsActive(Find("Ash")) && Find("KegExplose"));

    ShootAt("Hearth");
    RunSeconds(1);
    EXPECT_TRUE(IsActive(Find("Flame")) && !IsActive(Find("Ash")) && !Find("KegExplose"));
    EXPECT_EQ(Count("ExplosiveEffect"), 1);
    // Moth has 4 units to go at speed 8, which takes half a second, so running for one second is
    // enough. The second shot sends it back to x 5, where it was placed.
    EXPECT_TRUE(Near(At("Moth"), {1, 8, 0}));

    ShootAt("Hearth");
    RunSeconds(1);
    EXPECT_FALSE(IsActive(Find("Flame")));
    EXPECT_TRUE(Near(At("Moth"), {5, 8, 0}));
}

// Stray is at the zone from the start but lacks the Player tag, so the gate can still reach 80.
// Ball has the tag and stays inactive until the gate is open. Closing brings the gate back to the
// 10 degrees it was placed with, not to 0, and leaves the zone inactive.
TEST_F(SwitchTest, DoorSwingsOpenAndAZoneShutsIt) {
    Play(R"(
- {name: Gate, use: test/box, at: [-4, 3], rotate: 10, SwitchObject: {switchType: Door, targetEulerAngle: [0, 0, 80]}}
- {name: Zone, use: test/zone, at: [4, 1], TriggerWithPlayer: {activeType: CloseDoor, Door: Gate}}
- {name: Stray, use: test/faller, at: [4, 0.5]}
- {name: Ball, use: test/faller, at: [4, 2.5], tag: Player, active: false})");
    ShootAt("Gate");
    RunSeconds(1);
    EXPECT_NEAR(Find("Gate")->Angles().z, 80, 0.01f);

    Show(Find("Ball"));
    RunSeconds(1.5f);
    EXPECT_NEAR(Find("Gate")->Angles().z, 10, 0.01f);
    EXPECT_FALSE(IsActive(Find("Zone")));
}

TEST_F(SwitchTest, BurstsChildrenAndWhatLiesOnTheBurstLayer) {
    Play(R"(
- name: Wall
  at: [-4, 3]
  SwitchObject: {switchType: BreakChildren}
  objects: [{repeat: 3, name: "Brick${i}", use: test/box, at: [0, $i]}]
- {name: Vase, use: test/box, at: [4, 3], layer: Destroyable}
- {name: Small, Stage43Singleton: {}})");
    ShootAt("Vase");
    EXPECT_FALSE(Find("Vase"));
    const int ofOneBox = Count("fragment");
    ASSERT_GT(ofOneBox, 5);
    EXPECT_TRUE(Near(Find("fragment0")->LocalScale(), Vec3(0.75f)));

    ShootAt("Brick1");
    EXPECT_FALSE(Find("Wall"));
    // The pieces of Vase may still be counted, hence the strict comparison. If a box gives 8
    // pieces, Vase and two bricks make 24, which is not more than 3 * 8, so the third brick has to
    // burst as well.
    EXPECT_GT(Count("fragment"), 3 * ofOneBox);
}

// The tweens start disabled, so Pin and Handle can only rise from 3 to 5 if the shot reached the
// component that listens to the switch.
TEST_F(SwitchTest, ListenersMoveTheirObjects) {
    Play(R"(
- {name: Tree, use: test/box, at: [-5, 3], SwitchObject: {}, SwicherTree: {}}
- {name: Pin, use: test/box, at: [-2, 3], SwitchObject: {}, MovablePin: {}, PositionTween: {by: [0, 2], enabled: false}}
- name: Toggle
  use: test/box
  at: [1, 3]
  SwitchObject: {activeTime: 2}
  SelfHandledSwicher: {}
  objects: [{name: Handle, PositionTween: {by: [0, 2], enabled: false}}]
- {name: Board, use: test/faller, at: [4, 6], SwitchObject: {}, HingeJoint: {}, Shelves: {listSwitch: .}})");
    RunSeconds(0.5f);
    for (const char* name : {"Tree", "Pin", "Toggle", "Board"}) ShootAt(name);
    RunSeconds(1.5f);
    // The tree may fall to either side. AngleDifference also makes 90 and 270 equally good, as 270
    // is a turn of -90 from 0.
    EXPECT_NEAR(std::abs(AngleDifference(0, Find("Tree")->LocalAngles().z)), 90, 0.01f);
    EXPECT_FLOAT_EQ(At("Pin").y, 5);
    EXPECT_FLOAT_EQ(At("Handle").y, 5);
    EXPECT_LT(At("Board").y, 1);

    // Toggle has activeTime 2, so the second shot still counts and takes Handle down again.
    ShootAt("Toggle");
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(At("Handle").y, 3);
}

TEST_F(SwitchTest, RopeIsTornWhereItWasShotButNotAtItsEnds) {
    // With 8 elements, a hit close to the top tears element 1 and one close to the load tears
    // element 6, so the end elements 0 and 7 stay whole. Ropes of 2 or 1 elements have no inner
    // element, and there 0 is torn.
    const struct {
        int elements;
        float shotHeight;
        int torn;
    } cases[] = {{8, 6.7f, 2}, {8, 9.9f, 1}, {8, 2.3f, 6}, {2, 2.5f, 0}, {1, 6, 0}};
    for (const auto& [elements, shotHeight, torn] : cases) {
        SCOPED_TRACE(fmt::format("{} elements, shot at {}", elements, shotHeight));
        Restart();
        // The doubled braces come out of fmt::format as single ones; only the two {} are filled
        // in. Aim has nothing but a position, which lets the shot go to a chosen height.
        Play(fmt::format(R"(
- {{name: Load, use: test/faller, at: [0, 1.5]}}
- {{name: Line, use: cut_rope, at: [0, 10], to: Load, elements: {}}}
- {{name: Aim, at: [0, {}, -0.5]}})",
                         elements, shotHeight));
        RunSeconds(1);
        EXPECT_NEAR(At("Load").y, 1.5f, 0.05f);
        ShootAt("Aim");
        EXPECT_TRUE(Find<RopeLine>("Line")->IsTorn(torn));
        RunSeconds(1);
        // The load hung at 1.5 before the shot, so a height of 0.5 shows that the torn rope no
        // longer carries it.
        EXPECT_NEAR(At("Load").y, 0.5f, 0.05f);
    }
}

TEST_F(SwitchTest, RopeNodeHearsTheLastShotAndNoOtherPress) {
    Play(R"(
- {name: Line, Rope2: {}, objects: [{name: Node, use: test/box, at: [0, 5], layer: Rope, RopeNode: {}}]}
- {name: Beside, at: [4, 5]})");
    const Ref<Rope2> rope = Rope2::Instance();
    ShootAt("Node");
    EXPECT_FALSE(rope->isBroken) << "too soon after the start";
    RunSeconds(0.3f);
    ShootAt("Beside");
    EXPECT_FALSE(rope->isBroken);

    // The rope breaks at the shot that empties the magazine. The exchange also clears the flag, so
    // the next check can tell whether a press with 0 shots left sets it again.
    Manager()->ShootRemain = 1;
    ShootAt("Node");
    EXPECT_TRUE(std::exchange(rope->isBroken, false));
    ShootAt("Node");
    EXPECT_FALSE(rope->isBroken) << "no shot was left";
}

// Top starts above Prop, and its height tells whether Prop still holds it: over 3 while it does,
// under 2 once Prop has gone. Starter is inactive, so that showing it can be the cause.
constexpr char kTower[] = R"(
- name: Tower
  BlockSpawner: {colliders: Prop, blockTemplates: test/block, numberOfBlocks: 10}
  at: [-4, 0.25]
- {name: Prop, use: test/box, at: [4, 3], size: [3, 0.4, 3], Bound: {blockSpawner: Tower}}
- {name: Top, use: test/faller, at: [4, 3.8], layer: Destroyable, Block: {blockSpawner: Tower}}
- {name: Vase, use: test/box, at: [3, 4, -1], layer: Destroyable}
- {name: Starter, use: test/faller, at: [5, 5], layer: Destroyable, active: false, Block: {active: true}})";

TEST_F(SwitchTest, TowerBoundsGoAtAShotAFragmentOrAnActiveBlock) {
    const std::function<void()> causes[] = {
        [&] { Find<Block>("Top")->TriggerSwitch(); },
        [&] { ShootAt("Vase"); },
        [&] { Show(Find("Starter")); },
    };
    for (const auto& cause : causes) {
        Restart();
        // Blocks from an empty template have no bodies, which keeps the tower itself out of the
        // way of Prop and Top.
        Resources::Provide("test/block", "{}");
        Play(kTower);
        RunSeconds(1);
        ASSERT_GT(At("Top").y, 3);
        cause();
        RunSeconds(3);
        EXPECT_LT(At("Top").y, 2);
    }
}

TEST_F(SwitchTest, SpawnerStacksWeighsAndRemovesATower) {
    Resources::Provide("test/block", "{use: test/faller, size: [2, 0.5, 2], Block: {}}");
    Play(kTower);
    const Ref<BlockSpawner> spawner = Find<BlockSpawner>("Tower");
    spawner->RunConfig();
    RunSeconds(2);
    spawner->SetBatchBodyMass();
    ASSERT_EQ(Find("Tower")->ChildCount(), 10);
    const Ref<SceneObject> top = Find("Tower")->Child(9);
    // The blocks are 0.5 high and the first is centred at 0.25, so the tenth is at 0.25 + 9 * 0.5
    // = 4.75. The tolerance of 0.2 leaves room for the stack to settle.
    EXPECT_TRUE(Near(top->Position(), {-4, 4.75f, 0}, 0.2f));
    EXPECT_FLOAT_EQ(top->Get<RigidBody>()->Mass(), 1 / 0.75f);
    // The template's Block names no spawner, so this reference was filled in by the spawner.
    EXPECT_EQ(top->Get<Block>()->blockSpawner, spawner);

    spawner->DeleteAll();
    RunFrames(1);
    EXPECT_EQ(Find("Tower")->ChildCount(), 0);
}

TEST_F(SwitchTest, FirstStagePointsAtTheBarUntilItIsShot) {
    Play(R"(
- {name: Script, Stage1: {aim: Aim, arrow: Pointing, tapText: Caption, switchObj: Bar}}
- {name: Bar, use: test/box, at: [0, 4], SwitchObject: {}}
- {name: Aim, use: tutorial_aim}
- {name: Pointing, use: tutorial_arrow}
- {name: Caption, use: tutorial_text})");
    const Ref<SceneObject> stage = Find("Script")->Parent();
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const char* name : {"Aim", "Pointing", "Caption"}) flags.push_back(IsActive(stage->FindDescendant(name)));
        return flags;
    };
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    // The aim appears at once, the arrow and the caption within the next 0.3 seconds. A tap on the
    // bar hides all three together.
    Find<Stage1>("Script")->TapToStart_TTS();
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    RunSeconds(0.3f);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    Tap(Camera::Main()->WorldToScreen({0, 4, 0}));
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

}  // namespace
