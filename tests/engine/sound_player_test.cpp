/*
 * Plays a one-shot sound and checks that one source plays it and that no scene root remains after
 * it ends.
 */
#include "engine/audio/sound_player.h"

#include "support/engine_test.h"

using SoundPlayerTest = EngineTest;

TEST_F(SoundPlayerTest, PlaysOnceAndLeavesNothingBehind) {
    SoundPlayer::PlayOnce("Audio/SE/SE_Pistol", {1, 2, 3});
    RunFrames(2);
    ASSERT_EQ(AudioSource::All().size(), 1u);
    EXPECT_TRUE(AudioSource::All().front()->IsPlaying());
    EXPECT_TRUE(RunUntil([] { return Scenes::Roots().empty(); }));
}
