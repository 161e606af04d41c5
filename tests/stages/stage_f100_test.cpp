/*
 * Kills the villain 0.8 s after the door is shot, while he is on his first leg, and checks that
 * the stage is won and that he goes no further.
 */
#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

using OneShotRackTest = BlockTest;

TEST_F(OneShotRackTest, AVillainKilledOnHisWayOutStopsAndTheDoorDoesNotLose) {
    constexpr int kPosition = 39;
    Boot(kPosition);
    StartTap();

    ShootAt("Door");
    RunSeconds(0.8f);
    ASSERT_LT(At("Enemy").x, -3) << "he is on his first leg";
    Find<Enermy>("Enemy")->GameClear(false);
    RunSeconds(3);

    EXPECT_EQ(State(), EGameState::WIN);
    EXPECT_LT(At("Enemy").z, 0) << "he never turned into the doorway";
}

}  // namespace
