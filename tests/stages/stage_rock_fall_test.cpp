#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using StageRockFallTest = BlockTest;

// The rock bursts on the ground where it lands. A stop shot after that sends him off the way he dodges a falling
// rock, and asks nothing of the rock that is gone.
TEST_F(StageRockFallTest, TheStopShotAfterTheRockHasBurstSendsHimDodging) {
    BootStage(*Resources::ReadFile("stages/Stage_17.yaml"));
    StartTap();
    const Ref<RigidBody> rock = Find<RigidBody>("Rock");
    Find<SwitchObject>("Charge")->TriggerSwitch();
    ASSERT_TRUE(RunUntil([&] { return !rock; }, 4)) << "the rock never burst";

    Find<SwitchObject>("Stop")->TriggerSwitch();
    RunSeconds(1.3f);
    EXPECT_LT(At("Enemy").z, -0.8f) << "he keeps to his own path";
}

}  // namespace
