#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

/// The lever-bar stages time a swing on the bar's angle read in [0, 360), not on the angle it has to cover: the
/// swing back from the "on" end takes half again as long as the swing out.
class LeverBarTest : public BlockTest {
protected:
    static float BarAngle() { return Find("Bar")->LocalAngles().z; }
    static void Pull() { Find<SwitchObject>("Lever")->TriggerSwitch(); }
};

TEST_F(LeverBarTest, TheSwingBackTakesLongerThanTheSwingOut) {
    constexpr int kTwoDrumsPosition = 75;
    Boot(kTwoDrumsPosition);
    StartTap();
    RunSeconds(0.1f);

    // Out: from 45 to -45, |225 - 45| / 150 = 1.2 s, so halfway after 0.6 s.
    Pull();
    RunSeconds(0.6f);
    EXPECT_NEAR(std::min(BarAngle(), 360 - BarAngle()), 0, 4);
    RunSeconds(0.8f);
    EXPECT_NEAR(BarAngle(), 315, 1);

    // Back: from 315 to 45, |45 - 315| / 150 = 1.8 s; a true angular distance would be done in 0.6 s.
    Pull();
    RunSeconds(0.9f);
    EXPECT_NEAR(std::min(BarAngle(), 360 - BarAngle()), 0, 4);
    RunSeconds(1.1f);
    EXPECT_NEAR(BarAngle(), 45, 1);
}

}  // namespace
