#include "blocks/block_test.h"
#include "engine/physics/collider.h"

namespace {

using StageI93Test = BlockTest;

// Tearing the bridge changes nothing until the girl next lets go of the ball: only then does it take the slick
// surface, and does the guide into the chute come on.
TEST_F(StageI93Test, TheTornBridgeTellsOnlyAtTheNextThrow) {
    constexpr int kPosition = 86;
    Boot(kPosition);
    StartTap();
    const Ref<Collider> ball = Find<Collider>("Ball");
    const float slick = Find<Collider>("Slick")->Friction();
    ASSERT_NE(ball->Friction(), slick);

    RunSeconds(1);
    ShootAt("Tap");
    RunSeconds(3.2f);
    EXPECT_FALSE(Find("Bridge")->IsActive());
    EXPECT_NE(ball->Friction(), slick) << "the ball is still in her hand";
    EXPECT_FALSE(Find("Guide")->IsActive());

    RunSeconds(0.4f);
    EXPECT_EQ(ball->Friction(), slick);
    EXPECT_TRUE(Find("Guide")->IsActive());

    RunToEnd(6);
    EXPECT_EQ(State(), EGameState::WIN);
    EXPECT_FALSE(IsAlive("Enemy"));
    EXPECT_TRUE(IsAlive("Girl"));
}

}  // namespace
