/*
 * Runs people, a dog and a few traps in short stages and checks who dies, how the stage ends and
 * where bodies come to rest. A test hands a text of objects to Play, advances the stage by frames,
 * by seconds or until a condition holds, and then reads positions, event counts and the stage's
 * state. Objects are looked up by the names given in that text. A test that needs a second stage
 * calls Restart first and looks its objects up again. The orchard and the spring trap are texts
 * shared by more than one test.
 */
#include "blocks/block_test.h"
#include "blocks/characters/ally.h"
#include "blocks/characters/ally_human.h"
#include "blocks/characters/dog_text.h"
#include "blocks/movement/custom_follow.h"
#include "blocks/props/wheel_barrow.h"
#include "stages/script.h"
#include "stages/underscore/stage_46.h"

namespace {

class CharacterTest : public BlockTest {
protected:
    /// Blood follows what bleeds, and so does nothing else here once the start tap has hidden the marker.
    static int BloodCount() { return static_cast<int>(Scenes::FindAll<CustomFollow>().size()); }
};

TEST_F(CharacterTest, TargetFallsAsARagdollAndWinsTwoSecondsLater) {
    Play(R"(
- {name: Enemy, use: target}
- {use: test/faller, at: [0.2, 8], layer: Hurt, RigidBody: {mass: 5}, HurtObject: {}})");
    const Ref<Enermy> enemy = Find<Enermy>("Enemy");
    int deaths = 0;
    enemy->Listen(Enermy::Dead, [&] { ++deaths; });
    // An assertion, because the time measured next counts from this death.
    ASSERT_TRUE(RunUntil([&] { return deaths > 0; }));
    EXPECT_EQ(PlayingCount(AudioName::DEATH_2_SHORT), 1);

    EXPECT_NEAR(RunToEnd(), 2, 0.04f);
    EXPECT_EQ(State(), EGameState::WIN);
    // The low head shows that he has fallen over, and the hip above 0 that his limp body did not
    // sink through the ground.
    EXPECT_LT(Find("Enemy")->FindDescendant("Head")->Position().y, 1.2f);
    EXPECT_GT(enemy->GetHip()->Position().y, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(BloodCount(), 1) << "many limbs were hit, but he has blood for one";
}

// Each row gives one kind's outcome against the three killers, in the order of the killers list.
// UNHARMED is the state of a running stage, so one value tells both that nothing was decided and
// that the person must still be alive.
TEST_F(CharacterTest, EachKindOfPersonDiesByItsOwnRule) {
    constexpr auto WIN = EGameState::WIN, LOSE = EGameState::LOSE, UNHARMED = EGameState::RACE;
    const char* killers[] = {"layer: Hurt", "layer: Hurt, HurtObjectController: {CanKill: false}",
                             "layer: BloodyHurt, HurtObjectController: {CanKill: false}"};
    const struct {
        const char* kind;
        std::array<EGameState, 3> outcomes;
    } people[] = {
        {"Enermy", {WIN, UNHARMED, WIN}},   {"Ally", {LOSE, UNHARMED, UNHARMED}}, {"AllyHuman", {LOSE, LOSE, LOSE}},
        {"Victim", {LOSE, LOSE, UNHARMED}}, {"Female", {LOSE, LOSE, UNHARMED}},
    };
    for (const auto& [kind, outcomes] : people) {
        for (size_t index = 0; index < outcomes.size(); ++index) {
            SCOPED_TRACE(fmt::format("{} against {}", kind, killers[index]));
            Restart();
            // Doubled braces come out of fmt as single ones. For Ally and the first killer the
            // stage holds {name: Someone, use: person, Ally: {}} and {use: test/zone, at: [0, 1],
            // layer: Hurt}.
            Play(fmt::format("- {{name: Someone, use: person, {}: {{}}}}\n- {{use: test/zone, at: [0, 1], {}}}", kind,
                             killers[index]));
            // A death decides the stage about two seconds later, so 2.2 lets a win or loss come
            // through, while an unharmed person simply uses up the time.
            RunToEnd(2.2f);
            EXPECT_EQ(State(), outcomes[index]);
            EXPECT_EQ(IsAlive("Someone"), outcomes[index] == UNHARMED);
        }
    }
}

TEST_F(CharacterTest, VictimDoesNotOverturnAWin) {
    Play("- {use: person, Victim: {}}\n- {use: test/zone, at: [0, 1], layer: Hurt}");
    Win();
    RunSeconds(2.5f);
    EXPECT_EQ(State(), EGameState::WIN);
}

TEST_F(CharacterTest, BloodWithoutHipsComesFromTheRoot) {
    // Enermy is added to a bare object instead of using the target piece, so there is no hip to
    // bleed from and the blood has to sit at the object's own place.
    Play("- {name: Enemy, at: [2, 1], Enermy: {}}");
    Find<Enermy>("Enemy")->GameClear(true);
    EXPECT_TRUE(Near(Scenes::Find<CustomFollow>()->Object()->Position(), {2, 1, 0}));
    RunToEnd();
    EXPECT_EQ(State(), EGameState::WIN);
}

TEST_F(CharacterTest, MarkerShowsFromTheSecondPositionUntilTheFirstTap) {
    for (const int position : {1, 2}) {
        Restart();
        // Load leaves the start tap to the test, which must count the marker before it. The second
        // target turns its own marker off, so position 2 gives one marker for two targets and
        // position 1 gives none.
        Load("- {use: target}\n- {use: target, at: [3, 0], Enermy: {ShouldCreateTargetIndicator: false}}", position);
        EXPECT_EQ(Count("TargetIndicator"), position - 1);
        StartTap();
        EXPECT_EQ(Count("TargetIndicator"), 0);
    }
}

TEST_F(CharacterTest, MarkerStagesChangeTheTargetsRules) {
    const std::string faller = "- {name: Enemy, use: target, solid: true, at: [0, 3], RigidBody: {kinematic: false}}\n";
    Play(faller);
    RunSeconds(1.5f);
    // Nothing holds him up at 3, and his body is not kinematic, yet without a stage script he must
    // not drop.
    EXPECT_NEAR(At("Enemy").y, 3, 0.05f);

    Restart();
    Play(faller +
         "- {name: Script, Stage79Singleton: {}}\n- {name: Spikes, use: test/zone, layer: Hurt, active: false}");
    RunSeconds(1.5f);
    // The same target with Stage79Singleton in the stage does fall to the ground.
    EXPECT_NEAR(At("Enemy").y, 0, 0.1f);

    const Ref<Enermy> enemy = Find<Enermy>("Enemy");
    int deaths = 0;
    enemy->Listen(enemy->OnDead, [&] { ++deaths; });
    // Shows the spikes and hides them again, so that each call makes a fresh contact. It returns
    // the deaths counted so far and not those of this stab, so a second 1 means that nothing was
    // added.
    const auto stab = [&] {
        Show(Find("Spikes"));
        RunFrames(3);
        Hide(Find("Spikes"));
        RunFrames(3);
        return deaths;
    };
    EXPECT_EQ(stab(), 1);
    EXPECT_EQ(stab(), 1);
    Find("Script")->Add<Stage_46>();
    // With Stage_46 present a stab counts again after his death. The check asks for more than 1,
    // since the number of deaths that one stab raises is not what matters.
    EXPECT_GT(stab(), 1);
}

TEST_F(CharacterTest, StandInCarriesHimUntilItLandsAndFootingDropsHimWithItsFloor) {
    Play(R"(
- {name: Carried, use: target, at: [-4, 6]}
- {name: Proxy, use: test/faller, at: [-2, 5], FakeHuman: {enemy: Carried, stopFollowCollideName: Ground}}
- {name: Standing, use: target, at: [4, 5], EnemyDropToFloor: {floorLayer: [Default, Destroyable]}}
- {name: Ledge, use: test/box, at: [4, 4.5], layer: Destroyable})");
    RunSeconds(2);
    // Carried starts 2 to the left of Proxy and 1 above it. Proxy is a unit high and rests at 0.5,
    // which puts Carried at 1.5. Lifting Proxy to 9 after its landing must leave him there, or he
    // would still be following it.
    Find("Proxy")->SetPosition({-2, 9, 0});
    RunFrames(2);
    EXPECT_TRUE(Near(At("Carried"), {-4, 1.5f, 0}, 0.3f));
    // He settles 0.05 below the surface under him: the ledge's top is at 4.5 + 0.5 = 5, which
    // gives 4.95, and the ground at 0 later gives -0.05.
    EXPECT_NEAR(At("Standing").y, 4.95f, 0.01f);

    ShootAt("Ledge");
    RunSeconds(2);
    EXPECT_NEAR(At("Standing").y, -0.05f, 0.01f);
}

TEST_F(CharacterTest, DogRaisesTheAlarmAtItsSecondBarkOnly) {
    Play("- {name: Dog, use: dog}");
    int alarms = 0;
    Manager()->Listen(DogText::OnClear, [&] { ++alarms; });
    AnimatorOf(Find("Dog"))->SetBool("isBarking", true);
    RunSeconds(0.9f);
    EXPECT_EQ(alarms, 0);
    // Time enough for a repeated alarm to show, as the dog is left barking.
    RunSeconds(4);
    EXPECT_EQ(alarms, 1);
}

// A farmer, his barrow and a target who looks for apples. The text holds no apples itself, so a
// test can run it bare or with kApples joined to its end.
constexpr char kOrchard[] = R"(
- {name: Grower, use: person, at: [-6, 0, 3], Farmer: {endPoint: Home}, ForceStickOnGround: {targetLayer: Default},
   PathTween: {points: [[0, 0, 3]], duration: 10, autoPlay: true}}
- {name: Barrow, use: wheelbarrow, at: [-3, 2, -3], farmer: Grower}
- {name: Enemy, use: target, at: [5, 0],
   AppleFinder: {roadAxisPoint: Road, handControlPoint: Grip, endControlPoint: Away},
   set: {RightHand: {objects: [{name: Grip}]}}}
- {name: Home, at: [-9, 0, 3]}
- {name: Road}
- {name: Away, at: [9, 0]}
)";
// The index starts at 0, so Apple0 hangs at x -1 and Apple1 at x -5. The target stands at 5, which
// makes Apple0 the nearest one.
constexpr char kApples[] = R"(
- {repeat: 2, name: "Apple${i}", use: apple, scale: 0.45, at: [-1 - $i * 4, 2], layer: Gun, spills: true}
)";

TEST_F(CharacterTest, BrokenBarrowSendsTheFarmerOffAndTheTargetForTheNearestApple) {
    Play(std::string(kOrchard) + kApples);
    RunSeconds(1);
    // A second has passed and the apple has not dropped, so its later fall is due to the shot at
    // the barrow.
    EXPECT_FLOAT_EQ(At("Apple1").y, 2);
    ShootAt("Barrow");
    RunSeconds(10);
    // The farmer was on a tween of his own when the barrow broke, and ending at Home shows that it
    // no longer holds him.
    EXPECT_TRUE(Near(At("Grower"), At("Home"), 0.05f));
    EXPECT_LT(At("Apple1").y, 0.5f);
    // Taking an apple makes it part of the hunter, so it is looked for under him and not at a
    // place.
    EXPECT_TRUE(Find("Apple0")->IsWithin(Find("Enemy")));
    EXPECT_TRUE(Near(At("Enemy"), At("Away"), 0.05f));
}

TEST_F(CharacterTest, AppleHuntNeedsAnAppleAndALivingHunter) {
    Play(kOrchard);
    ShootAt("Barrow");
    RunSeconds(3);
    EXPECT_TRUE(Near(At("Enemy"), {5, 0, 0}));

    Restart();
    Play(std::string(kOrchard) + kApples);
    ShootAt("Barrow");
    // He sets out from 5 towards the apple at -1, so below 3 he is surely on his way when he dies.
    ASSERT_TRUE(RunUntil([] { return At("Enemy").x < 3; }));
    Find<Enermy>("Enemy")->GameOver(false);
    RunSeconds(1.5f);
    // A falling body may slide a little, but had he walked on for 1.5 seconds he would be well
    // past 2.5.
    EXPECT_GT(At("Enemy").x, 2.5f);
}

/// Counts what the wheelbarrow tells it, in a place that outlives the stage.
class BarrowWatcher final : public Component, public IListener {
public:
    // Must be set before the watcher is registered, because CatchMessage writes through it without
    // a check.
    int* messages = nullptr;
    void CatchMessage(const Data&) override { ++*messages; }
};

TEST_F(CharacterTest, LeavingTheStageDoesNotBreakTheBarrow) {
    Play(std::string(kOrchard) + kApples);
    int messages = 0;
    for (const char* name : {"Grower", "Away"}) {
        const Ref<BarrowWatcher> watcher = Find(name)->Add<BarrowWatcher>();
        watcher->messages = &messages;
        WheelBarrow::Instance()->Register(watcher);
    }
    // Kept so that the reload can be told from the stage that is being left.
    const Ref<GameManager> old = Manager();
    old->Retry();
    ASSERT_TRUE(RunUntilReloaded(old));
    RunSeconds(1);
    EXPECT_EQ(messages, 0);
    // The new stage's apple still hangs at its start height after a second, so tearing down the
    // old barrow spilled nothing here.
    EXPECT_FLOAT_EQ(At("Apple0").y, 2);
}

TEST_F(CharacterTest, ACorpseNeitherPatrolsNorEscapes) {
    // On patrol, at the door, and running out.
    for (const float seconds : {0.5f, 1.3f, 2.6f}) {
        SCOPED_TRACE(seconds);
        Restart();
        // His death is kept from winning, so the stage runs on and an escape would show as a loss.
        // A living patrol with these markers and this door loses after about 6.3 seconds, and even
        // the shortest case runs 0.5 + 6 = 6.5.
        Play(R"(
- {name: Enemy, use: target, Enermy: {ShouldCallGameClearAfterDead: false},
   PatrolMovement: {enermy: ., targetMoveLeft: Left, targetMoveRight: Right, leftSafePoint: Left, rightSafePoint: Right}}
- {name: Left, at: [-6, 0]}
- {name: Right, at: [6, 0]}
- {use: test/zone, at: [-3.15, 1], ExitDoor: {character: Enemy}})");
        RunSeconds(seconds);
        if (seconds < 1) {
            // A death that raises no event.
            Find<Enermy>("Enemy")->GoLimp();
        } else {
            Find<Enermy>("Enemy")->GameClear(false);
        }
        const Vec3 diedAt = At("Enemy");
        RunSeconds(6);
        EXPECT_TRUE(Near(At("Enemy"), diedAt, 0.1f));
        EXPECT_EQ(State(), EGameState::RACE);
    }
}

TEST_F(CharacterTest, ASolidPersonIsHitOnceAndHoldsNothingUpWhenDead) {
    Play(R"(
- {name: Friend, use: person, solid: true, at: [-5, 0], AllyHuman: {}}
- {use: test/zone, at: [-5, 1.5], size: 0.5, layer: Hurt}
- {name: Enemy, use: target, solid: true}
- {name: Weight, use: test/faller, at: [0, 3.6], size: 0.8, layer: Hurt})");
    RunSeconds(1.8f);
    EXPECT_EQ(BloodCount(), 1);
    // The weight has to come down through the place where he stood, instead of resting on a dead
    // man's collider.
    EXPECT_LT(At("Weight").y, 1.8f);
    // Though he no longer blocks the weight, he must not drop through the ground either.
    EXPECT_NEAR(At("Enemy").y, 0, 0.1f);
}

// Under reaches from x -4 to 4 with its top at 5, and carries the character over his whole patrol
// from -3 to 3. Other starts at 4.5 and bears nobody, yet it is a RedFloor too. The spring waits
// below at y 1, and the deadly zone above begins at 12.5.
constexpr char kSpringTrap[] = R"(
- {name: Under, use: test/box, at: [0, 4.5], size: [8, 1, 2], layer: Destroyable, RedFloor: {}}
- {name: Other, use: test/box, at: [5, 4.5], layer: Destroyable, RedFloor: {}}
- name: Character
  use: target
  solid: true
  at: [0.3, 5.01]
  RigidBody: {kinematic: false, gravity: false, mass: 3}
  Enermy: {ShouldSetKinematicMainCollider: false}
  BadRaycaster: {model: Character/Hips}
  PatrolMovement: {enermy: ., targetMoveLeft: Left, targetMoveRight: Right, leftSafePoint: SafeLeft, rightSafePoint: SafeRight}
- {name: Left, at: [-3, 5]}
- {name: Right, at: [3, 5]}
- {name: SafeLeft, at: [-1, 5]}
- {name: SafeRight, at: [1, 5]}
- name: Spring
  use: test/zone
  at: [0, 1]
  size: [3, 0.4, 3]
  BadSpring: {targetCharacter: Character, spring: Coil, standPoint: Top, targetPoint: Dip, characterForcePoint: Character}
  objects: [{name: Top}]
- {name: Coil}
- {name: Dip, at: [0, 0.3]}
- {use: test/zone, at: [0, 13], size: [8, 1, 4], layer: Hurt})";

TEST_F(CharacterTest, SpringThrowsHimIntoTheSpikesWhenHisFloorIsShot) {
    Play(kSpringTrap);
    // Only a few frames pass, so he is still close to x 0.3 and falls onto the spring, which
    // reaches from -1.5 to 1.5.
    RunFrames(5);
    ShootAt("Under");
    ASSERT_TRUE(RunUntil([] { return At("Character").y < 1.3f; }));
    EXPECT_TRUE(RunUntil([] { return At("Character").y > 9; }, 2));
    RunToEnd();
    EXPECT_EQ(State(), EGameState::WIN);
    // The spring is back at its own place after the throw.
    EXPECT_TRUE(Near(At("Spring"), {0, 1, 0}));
}

TEST_F(CharacterTest, HeStepsToSafetyWhenAnotherRedFloorIsShot) {
    Play(kSpringTrap);
    // He is then beyond SafeLeft at -1 and heading for Left at -3, so ending at -1 means that he
    // turned back.
    ASSERT_TRUE(RunUntil([] { return At("Character").x < -2; }));
    ShootAt("Other");
    RunSeconds(4);
    EXPECT_TRUE(Near(At("Character"), {-1, 5, 0}, 0.1f));
}

}  // namespace
