#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

class StageF106Test : public BlockTest {
protected:
    void SetUp() override {
        constexpr int kPosition = 181;
        Boot(kPosition);
        StartTap();
    }
};

// Killed half a second before the end of his stroll, the thief stops where he fell: the stroll's loss does not come
// before the win that his death earned.
TEST_F(StageF106Test, AThiefKilledJustBeforeTheEndOfHisWalkStaysDown) {
    RunSeconds(12);
    Find<Enermy>("Enemy")->GameClear(false);
    const Vec3 fallen = At("Enemy");
    RunToEnd();

    EXPECT_EQ(State(), EGameState::WIN);
    EXPECT_LT(Distance(At("Enemy"), fallen), 0.5f);
}

}  // namespace
