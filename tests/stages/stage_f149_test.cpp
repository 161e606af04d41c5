#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using StageF149Test = BlockTest;

// A second pull while the laser is still turning sends it on to the next whole quarter, so that it ends pointing
// the way that it fires.
TEST_F(StageF149Test, APullDuringATurnStillEndsOnAQuarter) {
    constexpr int kPosition = 177;
    Boot(kPosition);
    StartTap();
    const float start = Find("Laser")->Angles().z;
    const Ref<SwitchObject> lever = Find<SwitchObject>("TurnLever");

    lever->TriggerSwitch();
    RunSeconds(0.1f);
    lever->TriggerSwitch();
    RunSeconds(1);

    const float turned = std::fmod(start - Find("Laser")->Angles().z + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 180, 0.5f);
}

}  // namespace
