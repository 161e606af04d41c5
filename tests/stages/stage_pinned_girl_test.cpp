#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"
#include "blocks/switches/switch_object.h"

namespace {

constexpr float kHeld = 5.8f;
constexpr float kSafe = 4.04f;
constexpr float kFatal = -1.46f;

// Five plain pins; the fourth holds her up and the fifth is the lower one. Only her height is of interest here.
class PinnedGirlTest : public BlockTest {
protected:
    void SetUp() override {
        Play(R"(
- {name: Girl, use: bystander, at: [0, 5.8]}
- {repeat: 5, name: "Pin${i}", use: test/box, at: [4 + $i * 2, 1], SwitchObject: {}}
- {name: Rig, Stage320: {girl: Girl, switchObjects: [Pin0, Pin1, Pin2, Pin3, Pin4]}}
)");
    }

    void Pull(int pin) {
        Find<SwitchObject>("Pin" + std::to_string(pin))->TriggerSwitch();
        RunSeconds(0.6f);
    }

    static float Height() { return At("Girl").y; }
};

TEST_F(PinnedGirlTest, TheLowerPinFirstLetsHerDownSafely) {
    Pull(4);
    EXPECT_NEAR(Height(), kHeld, 0.01f);
    Pull(3);
    EXPECT_NEAR(Height(), kSafe, 0.01f);
    EXPECT_FALSE(Find<Enermy>("Girl")->IsDead());
}

TEST_F(PinnedGirlTest, OnceShePlungesNoLaterPinMovesHer) {
    Pull(3);
    EXPECT_NEAR(Height(), kFatal, 0.01f);
    // Pulled too late, the lower pin would have lifted her body back up to the safe height.
    Pull(4);
    Pull(0);
    EXPECT_NEAR(Height(), kFatal, 0.01f);
}

}  // namespace
