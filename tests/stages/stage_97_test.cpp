#include "blocks/block_test.h"
#include "engine/visual/camera.h"

namespace {

using Stage97Test = BlockTest;

// His crossing ends in a loss 7 s after it begins. A death just before that must stop it, so that his own win, 3 s
// after the death, comes to pass.
TEST_F(Stage97Test, ADeathLateInTheCrossingEndsHisWalkBeforeItLoses) {
    constexpr int kPosition = 57;
    Boot(kPosition);
    StartTap();
    // The rope between the two of them, and then the plank's.
    Tap(Camera::Main()->WorldToScreen({3.7f, 0.4f, 0}));
    RunSeconds(0.3f);
    Tap(Camera::Main()->WorldToScreen({-2.9f, 4.6f, 0}));
    RunSeconds(10);
    ASSERT_TRUE(IsAlive("P1"));
    ASSERT_EQ(State(), EGameState::RACE);

    // The spikes come to him where he walks, past the gap.
    Find("spikes")->SetPosition(At("P1"));
    RunToEnd(6);

    EXPECT_FALSE(IsAlive("P1"));
    EXPECT_EQ(State(), EGameState::WIN);
}

}  // namespace
