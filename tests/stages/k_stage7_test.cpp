#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

constexpr int kPosition = 166;
/// From torch 1 to the moment he takes hold of the pole, and to the vault's start 0.1 s later.
constexpr float kTakeHold = 3.5f;

class PoleVaultTest : public BlockTest {
protected:
    void SetUp() override {
        Boot(kPosition);
        StartTap();
        Find<SwitchObject>("Torch1")->TriggerSwitch();
    }
};

TEST_F(PoleVaultTest, KnockedOffBeforeTakeOffHeFallsWhereHeStood) {
    const Vec3 start = At("Enemy");
    RunSeconds(kTakeHold + 0.05f);
    Find<SwitchObject>("Torch3")->TriggerSwitch();
    RunSeconds(2);
    // Had the vault played on, its tweens would have carried him up over the pit.
    EXPECT_NEAR(At("Enemy").x, start.x, 0.5f);
    EXPECT_LT(At("Enemy").y, 1);
}

TEST_F(PoleVaultTest, AVaultLeftAloneLandsAndLoses) {
    RunToEnd(8);
    EXPECT_EQ(State(), EGameState::LOSE);
    EXPECT_GT(At("Enemy").x, 2);
}

}  // namespace
