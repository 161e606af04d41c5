/*
 * Halts the carriage with a pour from the red valve, tips the bucket with a second shot and checks
 * that trolley and cradle both still stand at -4 five seconds later.
 */
#include "blocks/block_test.h"

namespace {

class MixedDrinksTest : public BlockTest {
protected:
    void SetUp() override {
        constexpr int kPosition = 206;
        Boot(kPosition);
        StartTap();
    }
};

TEST_F(MixedDrinksTest, APourThatPausedTheCarriageDoesNotSetItOffAgainOnceTheBucketIsTipped) {
    RunSeconds(2);
    ShootAt("RedValve");
    RunSeconds(1.2f);
    const float stop = At("Trolley").x;
    ASSERT_FLOAT_EQ(stop, -4) << "the pour holds the bucket under the red tank";

    ShootAt("Cradle");
    RunSeconds(5);
    EXPECT_FLOAT_EQ(At("Trolley").x, stop) << "the carriage stays where the floor tap halted it";
    EXPECT_FLOAT_EQ(At("Cradle").x, -4);
}

}  // namespace
