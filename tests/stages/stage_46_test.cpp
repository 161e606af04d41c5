/*
 * Tests the scripts of one stage on scenes written here as YAML rather than on the stage file. The
 * first two tests drop a weight that carries Stage_46_HurtObject on various targets and look at
 * the outcome and at whether the weight vanishes. The others share the kKennel scene, in which one
 * shot at a time sets off the kennel, the chair or the stick. Several checks there depend on time,
 * since the dog walks, barks, waits for its food to go and then leaves.
 */
#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"
#include "engine/assets/resources.h"

namespace {

using BackyardTest = BlockTest;

// A saw-like weight that only its own component makes deadly, dropped on a villain.
TEST_F(BackyardTest, TheFallingKillerKillsOnlyAVillainWithBloodThatItReachesBeforeTheShelf) {
    // Each case pairs what lies under the killer with the state expected at the end and with
    // whether the killer is hidden by then. The two are separate: after grazing the shelf it still
    // vanishes on the villain, yet the stage stays in RACE.
    const struct {
        const char* what;
        const char* below;
        EGameState outcome;
        bool goesUpInSmoke;
    } cases[] = {
        {"a villain", "- {name: Enemy, use: target}", EGameState::WIN, true},
        // It grazes the shelf's end on its way down, and then lands on his head all the same.
        {"the shelf first", "- {name: Enemy, use: target}\n- {name: Shelf, use: test/box, at: [-0.35, 5], size: 0.3}",
         EGameState::RACE, true},
        {"a villain with no blood", "- {name: Enemy, use: target, Enermy: {BloodNumber: 0}}", EGameState::RACE, false},
        {"a crate", "- {name: Enemy, use: test/box, at: [0, 1], size: 2}", EGameState::RACE, false},
    };
    for (const auto& [what, below, outcome, goesUpInSmoke] : cases) {
        SCOPED_TRACE(what);
        Restart();
        Play(std::string(below) +
             "\n- {name: Killer, use: test/faller, at: [0, 7], size: 0.8, Stage_46_HurtObject: {}}");
        RunToEnd(4);
        EXPECT_EQ(State(), outcome);
        EXPECT_EQ(!Find("Killer")->IsShown(), goesUpInSmoke);
        // The crate is also named Enemy but has no Enermy component, so the lookup comes back
        // empty and the check for life is skipped. In the other RACE cases the villain must have
        // survived.
        if (outcome == EGameState::RACE && Find<Enermy>("Enemy")) {
            EXPECT_TRUE(IsAlive("Enemy"));
        }
    }
}

TEST_F(BackyardTest, AVillainWithNoBloodLeavesTheKillerReadyForTheNext) {
    // The first villain is spared; the killer slides off his head down a ramp onto the second.
    Play(R"(
- {name: Spared, use: target, wins: false, Enermy: {BloodNumber: 0}}
- {name: Enemy, use: target, at: [1.6, 0]}
- {name: Killer, use: test/faller, at: [0.3, 4.2], size: 0.6, Stage_46_HurtObject: {}})");
    // The killer itself is tilted, 30 degrees about z, so that it slips towards positive x, where
    // the second villain stands at 1.6. The first has wins: false, which leaves the win to the
    // second one's death.
    Find("Killer")->SetRotation(FromEuler({0, 0, -30}));
    RunToEnd(4);
    EXPECT_TRUE(IsAlive("Spared"));
    EXPECT_EQ(State(), EGameState::WIN);
}

// Left and Right are listed twice, in DestroyObjects of the stage and in FakeHouse of the script.
// A test can therefore take a piece out of the first list and leave it in the second.
constexpr char kKennel[] = R"(
Stage: {DestroyObjects: [Left, Right]}
Stage_46: {FakeChair: Chair, FakeHouse: [Left, Right], Stick: Stick, Chair: Chair, House: House, Saw: Saw, Box: Box,
           Food: Food, Dog: Dog}
objects:
  - {name: Ground, at: [0, -0.5], BoxCollider: {size: [60, 1, 60]}}
  - name: House
    objects: [{name: Left, use: block, at: [-6, 1], size: 1.2}, {name: Right, use: block, at: [-4, 1], size: 1.2}]
  - {name: Chair, use: chair, at: [5, 0], shoot: true}
  - {name: Stick, use: pin, at: [3, 6], length: 2}
  - {name: Saw, at: [0, 7], RigidBody: {kinematic: true}, BoxCollider: {size: 1}}
  - {name: Box, at: [6, 0.5], RigidBody: {}, BoxCollider: {size: 1}}
  - {name: Food, at: [3, 0.5, 1]}
  - {name: Dog, use: dog, at: [-5, 0, -1], Stage_46_Enemy: {}}
)";

TEST_F(BackyardTest, OneShotAtTheKennelBurstsItAllAndSendsTheDogToBarkAtItsFood) {
    PlayStage(kKennel);
    ShootAt("Left");
    EXPECT_FALSE(Find("Left")) << "the shot bursts the piece that it hits";
    EXPECT_FALSE(Find("Right")) << "the script bursts the rest";
    EXPECT_TRUE(Find("House")->IsShown()) << "every piece had been cracked";

    const Ref<Animator> dog = Find<Animator>("Dog");
    ASSERT_TRUE(RunUntil([&] { return dog->GetBool("isBarking"); }, 6));
    // The dog stops short of the food, which lies at (3, 0.5, 1), and must still be at this same
    // place when the food vanishes.
    EXPECT_TRUE(Near(At("Dog"), {3.04f, 0, -1.41f}));
    EXPECT_FALSE(dog->GetBool("isWalking"));

    // These two waits bracket the moment: the food is still shown 4.9 s after the barking was seen
    // and must be gone within the next 0.3 s.
    RunSeconds(4.9f);
    EXPECT_TRUE(Find("Food")->IsShown());
    ASSERT_TRUE(RunUntil([] { return !Find("Food")->IsShown(); }, 0.3f));
    // The box's mass is read in the same step in which the food is found hidden, so both changes
    // belong to one event.
    EXPECT_EQ(Find<RigidBody>("Box")->Mass(), 10);
    EXPECT_TRUE(Near(At("Dog"), {3.04f, 0, -1.41f}, 0.01f)) << "it has not set off yet";

    RunSeconds(3);
    EXPECT_TRUE(Near(At("Dog"), {10, 0, -1.41f}));
    EXPECT_TRUE(dog->GetBool("isWalking"));
}

TEST_F(BackyardTest, APieceThatWasNeverCrackedTakesTheKennelWithIt) {
    std::string stage = kKennel;
    // The 14 characters are the length of the text searched for. Its closing brace makes it match
    // DestroyObjects alone, since FakeHouse has a comma after the bracket; Right thus stays a
    // kennel piece that the stage does not list.
    stage.replace(stage.find("[Left, Right]}"), 14, "[Left]}");
    PlayStage(stage);
    ShootAt("Left");
    EXPECT_FALSE(Find("House")->IsShown());
    EXPECT_FALSE(Find("Right")) << "it is exploded outright";
}

TEST_F(BackyardTest, TheChairAndTheStickEachDoTheirOneThing) {
    PlayStage(kKennel);
    ShootAt("Chair");
    EXPECT_FALSE(Find("Chair")->IsShown());
    ShootAt("Stick");
    RunSeconds(1);
    // The saw starts at height 7 as a kinematic body, which gravity does not move, so a height
    // below 3 shows that the shot at the stick let it drop.
    EXPECT_LT(At("Saw").y, 3);
}

}  // namespace
