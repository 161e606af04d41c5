/*
 * Kills the lower of two villains and checks what the upper one does. If he is already walking he
 * stops for good, and if his first walk has yet to begin he still sets off.
 */
#include "blocks/block_test.h"
#include "engine/tween/preset_tween.h"

namespace {

class TwoFloorsTest : public BlockTest {
protected:
    /// The bullet, held still where the lower villain stands, kills him alone.
    static void StrikeTheLowerOne() {
        const Ref<SceneObject> bullet = Find("Bullet");
        // The tween goes off before the bullet is placed, as it would otherwise carry the bullet
        // along its path and away from the villain.
        bullet->Get<PathTween>()->SetEnabled(false);
        bullet->SetPosition(Find("Bot")->Position() + Vec3{0, 1.4f, 0});
        Show(bullet);
    }
};

TEST_F(TwoFloorsTest, TheFirstDeathStopsAWalkingSurvivorForGood) {
    constexpr int kPosition = 38;
    Boot(kPosition);
    StartTap();
    RunSeconds(3);
    StrikeTheLowerOne();
    RunSeconds(0.2f);
    ASSERT_FALSE(IsAlive("Bot"));
    const float stoppedAt = At("Top").x;

    RunSeconds(8);
    EXPECT_NEAR(At("Top").x, stoppedAt, 0.01f);
    EXPECT_TRUE(IsAlive("Top"));
    EXPECT_EQ(State(), EGameState::RACE) << "one death of two does not win";
}

TEST_F(TwoFloorsTest, ASurvivorWaitingForHisFirstWalkSetsOffAllTheSame) {
    constexpr int kPosition = 38;
    Boot(kPosition);
    StartTap();
    // Half a second falls before his first walk, where the three seconds of the other test fall
    // within it.
    RunSeconds(0.5f);
    StrikeTheLowerOne();
    RunSeconds(4);
    EXPECT_GT(At("Top").x, -1.5f) << "the start sequence still sends him off";
}

}  // namespace
