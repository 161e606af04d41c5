#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using StageHelicopterTest = BlockTest;

// Shot down while it still waits off to the side, the helicopter stays down: no leg starts once the wait is over and
// carries the wreck's rig across the sky.
TEST_F(StageHelicopterTest, ARotorHitDuringTheWaitKeepsItFromFlying) {
    BootStage(*Resources::ReadFile("stages/Stage_32.yaml"));
    StartTap();
    const Vec3 parked = At("Rig");

    RunSeconds(0.5f);
    Find<SwitchObject>("Rotor")->TriggerSwitch();
    RunSeconds(8);

    EXPECT_EQ(At("Rig"), parked);
    EXPECT_LT(At("Copter").y, parked.y - 5);
    EXPECT_NE(State(), EGameState::WIN);
}

}  // namespace
