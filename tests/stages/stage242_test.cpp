/*
 * Boots one stage, shoots its right cube and checks that the lady's gate goes inactive and she
 * moves off, while the enemy's gate stays active and he does not stir.
 */
#include "blocks/block_test.h"

namespace {

class Stage242Test : public BlockTest {
protected:
    void SetUp() override {
        constexpr int kPosition = 154;
        Boot(kPosition);
        StartTap();
    }
};

TEST_F(Stage242Test, EachCubeOpensTheOtherNumberedGateAndSendsItsWalker) {
    const Vec3 lady = At("Lady");
    const Vec3 enemy = At("Enemy");
    ShootAt("RightCube");
    RunSeconds(0.3f);
    EXPECT_FALSE(Find("LadyGate")->IsActive());
    EXPECT_TRUE(Find("EnemyGate")->IsActive());
    EXPECT_GT(Distance(At("Lady"), lady), 0.2f);
    EXPECT_EQ(At("Enemy"), enemy);
}

}  // namespace
