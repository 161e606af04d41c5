/*
 * Sets off the boat's barrel at chosen distances and checks two results separately: whether the
 * bridge falls and whether the villain dies. The bridge goes by its distance to the boat, the
 * villain by his distance to a fixed spot, wherever the boat may be. Each Blast gives both
 * positions and both expected results.
 */
#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"
#include "engine/tween/preset_tween.h"
#include "engine/tween/tween_component.h"

namespace {

constexpr int kPosition = 139;
constexpr Vec3 kBridge{0, 3.6f, 0};
constexpr Vec3 kSpot{-1, 3.6f, 0};

struct Blast {
    const char* name;
    Vec3 boat;
    Vec3 villain;
    bool bridgeFalls;
    bool dies;

    // GoogleTest finds this friend through the argument's type and prints the case's name in its
    // messages instead of the raw bytes.
    friend void PrintTo(const Blast& blast, std::ostream* out) { *out << blast.name; }
};

class BreakBridgeTest : public BlockTest, public testing::WithParamInterface<Blast> {};

// The boat is held still and set off where the case says; only the distances to the bridge and to the spot count.
TEST_P(BreakBridgeTest, TheBridgeAndTheVillainGoByTheirOwnDistances) {
    const Blast& blast = GetParam();
    Boot(kPosition);
    StartTap();
    // Both movers are stopped before the positions are set, or they would carry the villain and
    // the boat away from the distances under test.
    Find<PathTween>("Enemy")->Kill();
    Find<TweenComponent>("Boat")->SetEnabled(false);
    Find("Boat")->SetPosition(blast.boat);
    Find("Enemy")->SetPosition(blast.villain);
    RunSeconds(0.1f);

    Find<SwitchObject>("Barrel0")->TriggerSwitch();
    RunSeconds(1);

    EXPECT_EQ(Count("Bridge") == 0, blast.bridgeFalls);
    EXPECT_EQ(IsAlive("Enemy"), !blast.dies);
    if (!blast.dies && !blast.bridgeFalls) {
        // Left as he was, with nothing more to win by.
        EXPECT_NEAR(Distance(At("Enemy"), blast.villain), 0, 0.01f);
        // Time runs on here so that a win or loss that comes late would show as well.
        RunToEnd(4);
        EXPECT_EQ(State(), EGameState::RACE);
    }
}

// The cases close in on both limits. A boat 9.9 from the bridge brings it down and one at 10 does
// not; a villain 5 from the spot dies and one at 5.2 lives. The first case sets the two apart:
// with the boat 30 away the bridge stands, yet the villain on the spot dies.
INSTANTIATE_TEST_SUITE_P(Blasts, BreakBridgeTest,
                         testing::Values(Blast{"OnTheSpotBoatFarOff", kBridge + Vec3{0, 0, 30}, kSpot, false, true},
                                         Blast{"FiveFromTheSpotBoatJustInReach", kBridge + Vec3{0, 0, 9.9f},
                                               kSpot + Vec3{5, 0, 0}, true, true},
                                         Blast{"OffTheSpotBoatTenFromTheBridge", kBridge + Vec3{0, 0, 10},
                                               kSpot + Vec3{5.2f, 0, 0}, false, false}),
                         [](const testing::TestParamInfo<Blast>& info) { return std::string(info.param.name); });

}  // namespace
