#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

using StageTntPuzzleTest = BlockTest;

// The corner charge is reached by three blasts of the same chain, and still goes off once: four charges, four blasts.
TEST_F(StageTntPuzzleTest, AChargeReachedByManyBlastsGoesOffOnce) {
    Play(R"(
- {name: TNT_A, use: test/box, at: [-3, 1], SwitchObject: {}}
- {name: TNT_B, use: test/box, at: [-1.6, 1]}
- {name: TNT_C, use: test/box, at: [-3, 2.4]}
- {name: TNT_D, use: test/box, at: [-1.6, 2.4]}
- {name: Enemy, use: target, at: [4, 0.02], tag: Player}
StageTntPuzzle: {ListTNT: [TNT_A], Target: Enemy}
)");
    Find<SwitchObject>("TNT_A")->TriggerSwitch();
    RunSeconds(0.1f);

    EXPECT_EQ(Count("ExplosiveEffect"), 4);
    EXPECT_EQ(Count("TNT"), 0);
}

}  // namespace
