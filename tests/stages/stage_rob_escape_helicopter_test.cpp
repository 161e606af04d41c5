#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using StageRobEscapeHelicopterTest = BlockTest;

// Downed before it has set off, the helicopter stays down: neither the flight in nor the hover starts afterwards
// and carries the wreck's parent across the sky.
TEST_F(StageRobEscapeHelicopterTest, ARotorHitDuringTheWaitKeepsItFromFlyingIn) {
    constexpr int kPosition = 176;
    Boot(kPosition);
    StartTap();
    const Vec3 parked = At("Flight");

    RunSeconds(0.5f);
    Find<SwitchObject>("Rotor")->TriggerSwitch();
    RunSeconds(8);

    EXPECT_EQ(At("Flight"), parked);
    EXPECT_NE(State(), EGameState::WIN);
}

}  // namespace
