#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using Stage180Test = BlockTest;

// The second charge's fake rope pushes the charge even after it was shot; once the charge is gone it pushes nothing.
TEST_F(Stage180Test, TheSecondRopeSkipsAChargeThatIsGone) {
    BootStage(*Resources::ReadFile("stages/Stage_180.yaml"));
    StartTap();
    Destroy(Find("LeftCharge"));
    RunSeconds(0.2f);

    // Its rope has lost its load, so the tie is flipped as a shot would flip it.
    Find<SwitchObject>("LeftTie")->TriggerSwitch();
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("LeftTie")->IsActive());
}

}  // namespace
