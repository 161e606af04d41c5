/*
 * Drives a villain out of his place by shooting the kennel, kills him on the way and checks that
 * he is still within 0.05 of that spot 1.5 s later. One test kills him as soon as he has left, the
 * other once the door's hinge has begun to turn.
 */
#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

class Stage236Test : public BlockTest {
protected:
    /// Sets the dog on him, and returns as he leaves his place.
    void DriveHimOut() {
        constexpr int kPosition = 8;
        Boot(kPosition);
        StartTap();
        const Vec3 home = At("Enemy");
        ShootAt("Kennel");
        ASSERT_TRUE(RunUntil([&] { return At("Enemy") != home; }, 10));
    }

    void ExpectHimToStayWhereHeDies() {
        Find<Enermy>("Enemy")->GameClear(false);
        const Vec3 place = At("Enemy");
        RunSeconds(1.5f);
        EXPECT_LT(Distance(At("Enemy"), place), 0.05f);
    }
};

TEST_F(Stage236Test, DeathStopsHisWalk) {
    DriveHimOut();
    ExpectHimToStayWhereHeDies();
}

TEST_F(Stage236Test, DeathWhileTheDoorSwingsStartsNoSecondWalk) {
    DriveHimOut();
    const Vec3 shut = Find("Hinge")->Forward();
    // Forward is compared exactly, so the wait ends as soon as the hinge turns at all and the
    // death falls early in the swing.
    ASSERT_TRUE(RunUntil([&] { return Find("Hinge")->Forward() != shut; }, 3));
    ExpectHimToStayWhereHeDies();
}

}  // namespace
