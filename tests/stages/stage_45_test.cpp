/*
 * Plays the same two shots, the wall and half a second later the grave, against two chaser speeds.
 * At 3 the villain is caught and the stage is won; at the stage file's own 2 he gets away and it
 * is lost.
 */
#include "blocks/block_test.h"
#include "engine/assets/resources.h"

namespace {

using GraveyardTest = BlockTest;

TEST_F(GraveyardTest, AVillainCaughtOnHisWayOutStaysCaughtAndTheStageIsWon) {
    // A chaser fast enough to reach him at the crypt door, with the way out left open.
    std::string stage = *Resources::ReadFile("stages/Stage_45.yaml");
    const std::string slow = "Stage_45_Enemy: {Target: Enemy, Speed: 2}";
    // Replacing at npos would throw, so a stage file whose line has changed stops the test here
    // with a plain failure.
    ASSERT_NE(stage.find(slow), std::string::npos);
    stage.replace(stage.find(slow), slow.size(), "Stage_45_Enemy: {Target: Enemy, Speed: 3}");
    PlayStage(stage);

    ShootAt("Wall2");
    RunSeconds(0.5f);
    ShootAt("Grave");
    RunToEnd(12);

    EXPECT_EQ(State(), EGameState::WIN);
    EXPECT_TRUE(Find("Enemy")->IsShown()) << "he is not carried off through the door after his death";
}

}  // namespace

namespace {

TEST_F(GraveyardTest, TheChaserStandsStillOnceTheVillainHasGotAway) {
    PlayStage(*Resources::ReadFile("stages/Stage_45.yaml"));
    ShootAt("Wall2");
    RunSeconds(0.5f);
    ShootAt("Grave");
    RunToEnd(12);
    ASSERT_EQ(State(), EGameState::LOSE);

    // Taken only after the loss, so that a single further step of the chaser breaks the exact
    // comparison below.
    const Vec3 stopped = At("Wolf");
    RunSeconds(1);
    EXPECT_EQ(At("Wolf"), stopped);
}

}  // namespace
