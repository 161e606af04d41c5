/*
 * Checks sound effects and music through their two managers, and the audio clips themselves. The
 * playing tests ask a manager for a sound by name, let time pass, and count what is playing or
 * read the music's source. The clip tests look at raw samples for level and clicks, and load
 * damaged files to see that each gives one error.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "framework/audio/bgm_manager.h"
#include "framework/audio/se_manager.h"
#include "support/game_test.h"

namespace {

class AudioTest : public GameTest {
protected:
    void SetUp() override { BootScene("Title"); }
};

// Gives the loudest sample as a share of full scale; the samples must not be empty. The signs turn
// both values into int, so that -32768 can be negated without overflow and std::max gets two
// arguments of one type.
float PeakOf(const std::vector<int16_t>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return static_cast<float>(std::max(-lowest, +highest)) / INT16_MAX;
}

TEST_F(AudioTest, EffectsShareThirtySourcesAndFreeThemWhenTheyEnd) {
    // Game time stands still for the whole test, so the sources must be freed without its help.
    Time::SetScale(0);
    for (int count = 0; count < 30; ++count) SEManager::Instance()->PlaySE("SE_Pistol");
    // All thirty sources are taken, so this effect is dropped; it neither waits nor pushes out a
    // playing one.
    SEManager::Instance()->PlaySE("Scream 1");
    EXPECT_EQ(PlayingCount("SE_Pistol"), 30);
    EXPECT_EQ(PlayingCount("Scream 1"), 0);

    RunSeconds(1);
    SEManager::Instance()->PlaySE("Scream 1");
    EXPECT_EQ(PlayingCount("Scream 1"), 1);
}

// Asks from inside a component, so that the errors can name the component and its object. The same
// request made straight from the test has no such prefix.
struct PlaysAKazoo final : Component {
    void Created() override {
        SEManager::Instance()->PlaySE("Kazoo");
        BGMManager::Instance()->PlayBGM("Kazoo March");
    }
};

TEST_F(AudioTest, AnEffectOrMusicThatDoesNotExistIsAnErrorThatSaysWhoAskedForIt) {
    SEManager::Instance()->PlaySE("Kazoo");
    SceneObject::Create("Band")->Add<PlaysAKazoo>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("there is no sound effect \"Kazoo\"",
                                                   "PlaysAKazoo on Band: there is no sound effect \"Kazoo\"",
                                                   "PlaysAKazoo on Band: there is no music \"Kazoo March\""));
}

// The mute comes at 0.4 seconds, between the two due times. The first effect began at 0.2 and
// still counts as playing; the second falls due at 0.6, finds the sound muted and never starts.
TEST_F(AudioTest, ADelayedEffectFollowsTheMuteSettingOfWhenItIsDue) {
    SEManager::Instance()->PlaySE("SE_Clear_4", 0.2f);
    SEManager::Instance()->PlaySE("SE_TimeUp", 0.6f);
    EXPECT_EQ(PlayingCount("SE_Clear_4"), 0);
    RunSeconds(0.4f);
    UserData::SetIsMuteSE(true);
    RunSeconds(0.4f);
    EXPECT_EQ(PlayingCount("SE_Clear_4"), 1);
    EXPECT_EQ(PlayingCount("SE_TimeUp"), 0);
}

TEST_F(AudioTest, MusicIsRememberedWhileMutedLoopsAndFadesOut) {
    const Ref<BGMManager> music = BGMManager::Instance();
    const Ref<AudioSource> source = music->Get<AudioSource>();
    UserData::SetIsMute(true);
    music->PlayBGM("BGM");
    EXPECT_FALSE(source->IsPlaying());
    UserData::SetIsMute(false);
    RunSeconds(40);
    // Asking again for the music that is already playing must not restart it. Had it run out in
    // the meantime, this call would have raised the play count to 2.
    music->PlayBGM("BGM");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);

    music->FadeOutBGM();
    RunSeconds(1);
    // The volume drops by 0.9 in the first second. At that pace it reaches zero after about 1.1
    // seconds, before the next check, where it is back at 1 so that later music is not silent.
    EXPECT_NEAR(source->Volume(), 0.1f, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 1);
}

TEST_F(AudioTest, TheClipsDoNotClipOrClickAndTheMusicLiesUnderTheEffects) {
    const auto music = AudioClip::Load("Audio/BGM/BGM");
    const std::vector<int16_t> loop = music->ReadSamples();
    EXPECT_GE(music->Seconds(), 30);
    // The last sample is followed by the first when the music loops, so a large step between them
    // would be heard as a click.
    EXPECT_NEAR(loop.front(), loop.back(), 100);

    for (const char* name : {AudioName::DEATH_2_SHORT, AudioName::EXPLOSION_TINY_06, AudioName::LOSESOUND5,
                             AudioName::SCREAM1, AudioName::SE_CLEAR_4, AudioName::SE_PISTOL, AudioName::SE_TIME_UP}) {
        const auto clip = AudioClip::Load(fmt::format("Audio/SE/{}", name));
        ASSERT_TRUE(clip) << name;
        const std::vector<int16_t> samples = clip->ReadSamples();
        EXPECT_THAT(PeakOf(samples), testing::AllOf(testing::Gt(1.5f * PeakOf(loop)), testing::Lt(0.9f))) << name;
        // An effect starts from silence and ends in it, so both its outer samples must be exactly
        // 0.
        EXPECT_EQ(std::pair(+samples.front(), +samples.back()), std::pair(0, 0)) << name;
    }
}

TEST_F(AudioTest, AMissingOrBrokenClipIsOneErrorThatNamesIt) {
    // Read before the restart, which leaves only the temporary folder to load assets from.
    const std::string whole = *Resources::ReadFile("Audio/SE/SE_Pistol.wav");
    const TemporaryFolder folder;
    Restart({.assetFolders = {folder.Path()}});
    EXPECT_FALSE(AudioClip::Load("Bang"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bang.wav")));

    // In a WAV header the channel count begins at byte 22, low byte first, so clearing that byte
    // turns a small count into 0.
    const std::string withNoChannels = std::string(whole).replace(22, 1, 1, '\0');
    for (const std::string& bytes : {std::string("bang"), whole.substr(0, 30), whole.substr(0, 500), withNoChannels}) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the clip is loaded. Each round overwrites the file, and a load that failed
        // before must be tried afresh.
        std::ofstream(folder.Path() / "Bang.wav", std::ios::binary) << bytes;
        EXPECT_FALSE(AudioClip::Load("Bang"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bang.wav")));
    }
}

}  // namespace
