/*
 * Shoots the tree and the hook in both orders. Tree first wins, even when the villain has no blood
 * left and survives; hook first loses, because he has stepped clear by then.
 */
#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

using PhoneBoothTest = BlockTest;

TEST_F(PhoneBoothTest, AVillainWithNoBloodLeftIsSparedAndTheBoothStillWins) {
    constexpr int kPosition = 31;
    Boot(kPosition);
    StartTap();
    Find<Enermy>("Enemy")->BloodNumber = 0;

    ShootAt("Tree");
    RunSeconds(1.2f);
    ShootAt("Hook");
    // The wait ends at the first change of state or after 3 s; its result is not needed, as the
    // state is checked next.
    RunUntil([] { return State() != EGameState::RACE; }, 3);

    EXPECT_EQ(State(), EGameState::WIN);
    EXPECT_TRUE(IsAlive("Enemy"));
}

TEST_F(PhoneBoothTest, ATreeFelledAfterTheCraneIsTooLate) {
    constexpr int kPosition = 31;
    Boot(kPosition);
    StartTap();

    ShootAt("Hook");
    RunSeconds(0.3f);
    ShootAt("Tree");
    RunUntil([] { return State() != EGameState::RACE; }, 4);

    EXPECT_EQ(State(), EGameState::LOSE);
    EXPECT_TRUE(IsAlive("Enemy"));
    EXPECT_NEAR(At("Enemy").z, -1.5f, 0.01f) << "he stepped clear";
}

}  // namespace
