#include "blocks/block_test.h"

namespace {

using Stage57Test = BlockTest;

TEST_F(Stage57Test, AShotAtAVanishedBarrelHarmsNobody) {
    constexpr int kPosition = 22;
    Boot(kPosition);
    StartTap();
    // Out of the blast's reach, so that only the gun could kill them.
    Find("Worker")->SetPosition({-5.5f, 4.25f, -1});
    Find("Enemy")->SetPosition({5, 4.25f, -1});

    ShootAt("Barrel");
    RunSeconds(0.5f);
    ASSERT_FALSE(IsActive(Find("Barrel")));
    ShootAt("Gun");
    RunSeconds(3);

    EXPECT_FALSE(IsActive(Find("Laser")));
    EXPECT_FALSE(IsActive(Find("Bullet")));
    EXPECT_TRUE(IsAlive("Worker"));
    EXPECT_EQ(State(), EGameState::RACE);
}

}  // namespace
