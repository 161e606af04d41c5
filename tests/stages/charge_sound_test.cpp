/*
 * Plays stage templates and counts the blast sounds playing after a charge is set off, directly or
 * by a gun's bullet.
 */
#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"
#include "framework/names.h"

namespace {

/// The stages whose charges sound by their templates' `TNTSound`, not by their scripts.
class ChargeSoundTest : public BlockTest, public ::testing::WithParamInterface<int> {
protected:
    void PlayTemplate(int number) {
        PlayStage(*Resources::ReadFile("stages/Stage_" + std::to_string(number) + ".yaml"));
    }

    static int Blasts() { return PlayingCount(AudioName::EXPLOSION_TINY_06); }
};

TEST_P(ChargeSoundTest, AShotChargeSoundsOnce) {
    PlayTemplate(GetParam());
    const Ref<SwitchObject> charge = Find<SwitchObject>(GetParam() == 139 ? "Keg" : "Charge");
    ASSERT_TRUE(charge);
    EXPECT_EQ(Blasts(), 0);
    charge->TriggerSwitch();
    RunSeconds(0.1f);
    EXPECT_EQ(Blasts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, ChargeSoundTest, ::testing::Values(139, 145, 195, 197, 222, 233));

using GunSoundTest = ChargeSoundTest;

// TEST_F supplies no parameter, so the stage number is written out here and GetParam must not be
// called.
TEST_F(GunSoundTest, TheBulletSoundsTheHangingChargeAsItArrives) {
    PlayTemplate(139);
    Find<SwitchObject>("Gun")->TriggerSwitch();
    RunSeconds(0.2f);
    // The bullet is still on its way at 0.2 s and must have struck by 0.6 s.
    EXPECT_EQ(Blasts(), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(Blasts(), 1);
}

}  // namespace
