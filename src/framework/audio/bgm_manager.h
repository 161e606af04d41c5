#pragma once

#include "framework/audio/audio_manager.h"

/// Plays one piece of music at a time, looping, across scene loads.
class BGMManager final : public AudioManager<BGMManager> {
public:
    BGMManager() : AudioManager(ResourcesDirectoryPath::AUDIO_BGM, 1, true) {}

    /// A piece that is already playing is not restarted. While muted it is only remembered.
    void PlayBGM(std::string bgmName);
    void StopBGM();
    /// Fades the music out in game time, and then plays the next piece, if one is named.
    void FadeOutBGM(std::string nextBGMName = "");
    void Pause();
    void Resume();
    void SetVolumne(float value);
    void ChangeLoop(bool isLoop);

    bool IsBGM() const override { return true; }
    void SetIsMute(bool isMute) override;
    void Frame() override;

private:
    void Init() override;
    void CancelFadeOut();
    Ref<AudioSource> Source() const { return _audioSourceList.front(); }

    std::string _lastBGMName;
    std::string _nextAudioName;
    bool _isFadeOut = false;
};

/// The place for a game to choose its music by scene. This one starts its music from the play scene instead.
class AutoBGMSwitcher final : public Component {
public:
    void ChangeBGM(int /*sceneNo*/) {}
};
