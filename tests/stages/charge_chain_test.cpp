/*
 * Shoots one charge of a three by three field, spaced 1.5, and counts the effects: nine charges
 * must leave nine, though each has several neighbours, and the target at -6 must live.
 */
#include "blocks/block_test.h"

namespace {

using ChargeChainTest = BlockTest;

TEST_F(ChargeChainTest, EachChargeOfADenseFieldGoesOffOnce) {
    Play(R"(
- {repeat: 9, name: "TNT${i}", use: tnt, at: [$i % 3 * 1.5, 1 + floor($i / 3) * 1.5], tap: 1.4}
- {name: Enemy, use: target, tag: Player, at: [-6, 0]}
- {name: Load, use: crate, body: dynamic, at: [-3, 6]}
- {name: Line, use: tap_rope, at: [-3, 9], to: Load}
- Stage_159: {ListTNT: [TNT0], Target: Enemy, FR1: Line, FR2: Line, B1: Load, B2: Load, R1: Line, R2: Line, TNT2: Load})");
    ShootAt("TNT0");
    EXPECT_EQ(Count("TNT"), 0);
    EXPECT_EQ(Count("ExplosiveEffect"), 9);
    EXPECT_TRUE(IsAlive("Enemy"));
}

}  // namespace
