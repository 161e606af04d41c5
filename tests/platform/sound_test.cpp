/*
 * Plays the game into a loopback sound output and measures the loudest sample. Listen mixes one
 * frame's samples and then runs one game frame, so sound and game time advance together, and each
 * check hears what the earlier steps left playing.
 */
#include "framework/audio/bgm_manager.h"
#include "framework/audio/se_manager.h"
#include "platform/sound/sound_output.h"
#include "support/game_test.h"

namespace {

constexpr float kSilence = 0.001f;

class SoundTest : public GameTest {
protected:
    /// Plays on, and gives the loudest sample that was heard.
    float Listen(float seconds) {
        float peak = 0;
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            output.Update();
            for (const float sample : output.Mix(SoundOutput::kLoopbackRate / Time::kFramesPerSecond)) {
                peak = std::max(peak, std::abs(sample));
            }
            RunFrames(1);
        }
        return peak;
    }

    SoundOutput output{SoundOutput::Target::Loopback};
};

TEST_F(SoundTest, AShotIsHeardOverTheMusicAndMutingSilencesBoth) {
    PlayStage("{}");
    const float music = Listen(2);
    EXPECT_GT(music, 0.05f);
    UserData::SetIsMute(true);
    // Lets the sound already under way die out unmeasured before silence is demanded.
    Listen(0.1f);
    EXPECT_LT(Listen(0.5f), kSilence);

    Tap({375, 667});
    // SetIsMute is still on, so it must stop the music but not the shots.
    EXPECT_GT(Listen(1), 2 * music);
    EXPECT_LT(Listen(0.5f), kSilence);

    UserData::SetIsMuteSE(true);
    Tap({375, 667});
    // Shows that the tap was counted as a shot, so the silence below is not owed to a missed one.
    EXPECT_EQ(Manager()->ShootRemain, 3);
    Place("AudioSource: {sound: Audio/SE/SE_Pistol, playOnShow: true}");
    EXPECT_LT(Listen(0.5f), kSilence);
}

TEST_F(SoundTest, PausedMusicIsSilentUntilResumed) {
    BootStage("{}");
    Listen(0.5f);
    BGMManager::Instance()->Pause();
    Listen(0.1f);
    EXPECT_LT(Listen(0.5f), kSilence);
    BGMManager::Instance()->Resume();
    EXPECT_GT(Listen(0.5f), 0.05f);
}

TEST_F(SoundTest, TheLoudestMixDoesNotClip) {
    BootStage("{}");
    for (int count = 0; count < SEManager::kSourceCount; ++count) {
        SEManager::Instance()->PlaySE(AudioName::EXPLOSION_TINY_06);
    }
    const float peak = Listen(2);
    // With so many blasts stacked, the lower bound catches a limiter that merely makes everything
    // quiet.
    EXPECT_GT(peak, 0.7f);
    EXPECT_LT(peak, 1.0001f) << "the limiter holds it at full scale, give or take a rounding";
}

}  // namespace
