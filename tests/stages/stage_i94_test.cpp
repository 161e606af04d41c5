#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"

namespace {

class StageI94Test : public BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        BootStage(*Resources::ReadFile("stages/Stage_38.yaml"));
    }
};

// Killed with a diamond in his hand, the thief lets it fall; a shot at it then must not send him back to the pile.
TEST_F(StageI94Test, TheDiamondDroppedByTheDeadThiefIsNoLongerHis) {
    StartTap();
    ASSERT_TRUE(RunUntil([] { return Find("Gem0")->IsActive(); }));
    RunSeconds(0.4f);
    Find<Enermy>("Enemy")->GameClear(false);
    RunSeconds(1);

    ShootAt("Gem0");
    RunSeconds(1);
    EXPECT_EQ(Find("Mark")->LocalScale(), Vec3{}) << "he was not startled into another fetch";
}

// With every diamond broken off him, the thief stays at the pile: he neither fails on an empty list nor escapes.
TEST_F(StageI94Test, WithNoDiamondLeftHeStaysAtThePile) {
    Find("Press")->SetActive(false);
    Manager()->ShootRemain = 9;
    StartTap();
    for (int gem = 0; gem < 6; ++gem) {
        const std::string name = "Gem" + std::to_string(gem);
        ASSERT_TRUE(RunUntil([&] { return Find(name)->IsActive(); })) << name;
        RunSeconds(0.4f);
        ShootAt(name);
    }
    RunSeconds(6);

    EXPECT_EQ(State(), EGameState::RACE);
    EXPECT_NEAR(At("Enemy").x, Find("Pile")->Position().x + 0.6f, 0.1f);
}

}  // namespace
