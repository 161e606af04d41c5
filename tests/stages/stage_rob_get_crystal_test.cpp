#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

constexpr int kPosition = 161;

// The rig hauls the robber back up and loses at about 18.3 s; his death just before then must still win.
class RobberOnTheRigTest : public BlockTest {};

TEST_F(RobberOnTheRigTest, HisDeathDuringTheHaulWins) {
    Boot(kPosition);
    StartTap();
    RunSeconds(17);
    ASSERT_EQ(State(), EGameState::RACE);
    Find<Enermy>("Robber")->GameClear(false);
    RunToEnd(5);
    EXPECT_EQ(State(), EGameState::WIN);
}

}  // namespace
