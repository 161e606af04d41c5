/*
 * Plays the stage at position 59 and watches whether its two riders keep pacing when left alone,
 * when one dies or when a rope is cut. Each test calls Play first; RiderOf then finds a rider by
 * side, and RangeOf measures how far he walks.
 */
#include "stages/shared/elevator.h"

#include "support/game_test.h"

namespace {

class LiftPatrolTest : public GameTest {
protected:
    void Play() {
        Boot(59);
        StartTap();
    }

    static Ref<SceneObject> RiderOf(std::string_view side) { return Find(side)->FindDescendant("Rider"); }

    /// How much of the floor's length he covers in a time that holds a whole round.
    float RangeOf(Ref<SceneObject> rider) {
        // Starts from a box of no size and grows it by 40 samples 0.25 s apart, so each call also
        // moves the game on by 10 s.
        Bounds range{rider->Position(), rider->Position()};
        for (int i = 0; i < 40; ++i) {
            RunSeconds(0.25f);
            range.Include(rider->Position());
        }
        return range.max.x - range.min.x;
    }
};

TEST_F(LiftPatrolTest, SurvivorWalksOnAfterADeathDuringHisPause) {
    Play();
    RunSeconds(2.8f);
    RiderOf("Right")->Get<Enermy>()->GameClear(false);
    EXPECT_GT(RangeOf(RiderOf("Left")), 4);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LiftPatrolTest, RidersLeftAloneNeverShareAFloor) {
    Play();
    const Ref<SceneObject> left = RiderOf("Left");
    const Ref<SceneObject> right = RiderOf("Right");
    for (int second = 0; second < 180; ++second) {
        RunSeconds(1);
        // The higher of the two must stay above 2, so they are not both down at any sample.
        ASSERT_GT(std::max(left->Position().y, right->Position().y), 2) << "at " << second << " s";
    }
}

class CutRopeTest : public LiftPatrolTest, public testing::WithParamInterface<float> {};

TEST_P(CutRopeTest, RiderEndsUpPacingAFloor) {
    Play();
    RunSeconds(GetParam());
    Find("Left")->FindDescendant("Clamp")->Get<SwitchObject>()->TriggerSwitch();
    RunSeconds(4);
    const Ref<SceneObject> rider = RiderOf("Left");
    // Read after the 4 s he has to settle; the same height 10 s later shows that he neither falls
    // nor rides.
    const float floor = rider->Position().y;
    EXPECT_GT(RangeOf(rider), 4);
    EXPECT_NEAR(rider->Position().y, floor, 0.01f);
    EXPECT_FALSE(rider->Get<Enemy99>()->IsInElevator);
}

// Boarding, riding and leaving on the way up, and boarding on the way down.
INSTANTIATE_TEST_SUITE_P(Moments, CutRopeTest, testing::Values(6.2f, 8.5f, 10.3f, 10.6f, 17.4f));

}  // namespace
