#include "blocks/block_test.h"

namespace {

/// Two charges hang on ropes over the lady's side and the villain's: what a shot at a rope does to its charge, and
/// what a charge blown up in the air leaves alone.
class Stage126Test : public BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        constexpr int kPosition = 140;
        Boot(kPosition);
        StartTap();
        RunSeconds(0.2f);
    }

    static Ref<RigidBody> Body(std::string_view name) { return Find<RigidBody>(name); }

    void Cut(std::string_view rope) {
        ShootAt(rope);
        RunSeconds(0.2f);
    }
};

TEST_F(Stage126Test, TheFirstChargeDroppedFirstKeepsItsFreedom) {
    const int before = Body("tnt1")->Frozen();
    Cut("Line1");
    EXPECT_EQ(Body("tnt1")->Frozen(), before);

    // The second rope after the first asks for a hint step that this stage does not mark: it must log nothing.
    Cut("Line2");
    RunSeconds(1.2f);
}

TEST_F(Stage126Test, TheFirstChargeDroppedSecondIsHeldInThePlaneAndUpright) {
    Cut("Line2");
    Cut("Line1");
    EXPECT_EQ(Body("tnt1")->Frozen(), Freeze::Z | Freeze::Rotation);
}

TEST_F(Stage126Test, AShotThroughTheRopeMakesOnlyItsChargeHeavy) {
    const float light = Body("tnt2")->Mass();
    ASSERT_NE(light, 20);
    Cut("Line2");
    EXPECT_EQ(Body("tnt2")->Mass(), 20);
    EXPECT_EQ(Body("tnt1")->Mass(), light);
}

TEST_F(Stage126Test, AChargeBlownUpInTheAirLeavesTheWeightsHanging) {
    const Ref<SceneObject> charges[] = {Find("tnt1"), Find("tnt2")};
    ShootAt("tnt2");
    ShootAt("tnt1");
    RunSeconds(1);
    for (const Ref<SceneObject>& charge : charges) EXPECT_FALSE(charge && charge->IsActive());
    EXPECT_TRUE(Body("Weight1")->IsKinematic());
    EXPECT_TRUE(Body("Weight2")->IsKinematic());
}

/// A board that gives way under a charge, and only under one.
class BarCheck126Test : public BlockTest {};

TEST_F(BarCheck126Test, AnythingElseLeavesTheBoardInPlace) {
    Load(R"(
- {name: Bar, use: test/box, at: [0, 2], size: [6, 0.3, 1], RigidBody: {kinematic: true}, BarCheck126: {}}
- {name: Brick, use: test/faller, at: [-2, 3]}
)");
    StartTap();
    RunSeconds(1.5f);
    EXPECT_TRUE(Find<RigidBody>("Bar")->IsKinematic());
}

TEST_F(BarCheck126Test, AChargeFreesTheBoard) {
    Load(R"(
- {name: Bar, use: test/box, at: [0, 2], size: [6, 0.3, 1], RigidBody: {kinematic: true}, BarCheck126: {}}
- {name: tnt, use: test/faller, at: [2, 3]}
)");
    StartTap();
    ASSERT_TRUE(RunUntil([] { return !Find<RigidBody>("Bar")->IsKinematic(); }, 3));
}

}  // namespace
