/*
 * Plays music on the first source of the pool and remembers the last valid name, so that unmuting
 * can start it again. A fade is a flag that Frame acts on: it lowers the volume until none is
 * left, stops the source, restores the volume and plays the queued piece. Starting a piece,
 * stopping or pausing ends a running fade.
 */
#include "framework/audio/bgm_manager.h"

namespace {

// From a volume of 1, a fade takes 1 / 0.9, about 1.1 seconds.
constexpr float kFadePerSecond = 0.9f;

}  // namespace

void BGMManager::Init() {
    AudioManager::Init();
    Object()->Add<AutoBGMSwitcher>();
}

void BGMManager::PlayBGM(std::string bgmName) {
    if (bgmName.empty()) return Log::Warning("BGM名空です。");
    const std::shared_ptr<const AudioClip> clip = FindClip(bgmName);
    // As for a sound effect, a name that no clip bears is a slip in a script, and the checks should catch it.
    if (!clip) {
        const std::string caller = RunningComponentPlace();
        return Log::Error("{}there is no music \"{}\"", caller.empty() ? "" : caller + ": ", bgmName);
    }

    // Stored before the mute check, so that a piece asked for while muted is known when sound
    // returns.
    _lastBGMName = std::move(bgmName);
    if (_isMute || (Source()->IsPlaying() && Source()->Clip() == clip)) return;
    CancelFadeOut();
    _nextAudioName.clear();
    Source()->SetClip(clip);
    Source()->Play();
}

void BGMManager::StopBGM() {
    Source()->Stop();
    CancelFadeOut();
}

void BGMManager::FadeOutBGM(std::string nextBGMName) {
    _nextAudioName = std::move(nextBGMName);
    _isFadeOut = true;
}

void BGMManager::Pause() {
    Source()->Pause();
    CancelFadeOut();
}

void BGMManager::Resume() {
    Source()->Resume();
}

void BGMManager::SetVolumne(float value) {
    _volumeDefult = value;
    Source()->SetVolume(value);
}

void BGMManager::ChangeLoop(bool isLoop) {
    Source()->SetLoop(isLoop);
}

void BGMManager::SetIsMute(bool isMute) {
    AudioManager::SetIsMute(isMute);
    if (isMute) {
        StopBGM();
    } else {
        // If no music was asked for yet, the name is empty and this only logs a warning.
        PlayBGM(_lastBGMName);
    }
}

void BGMManager::Frame() {
    if (!_isFadeOut) return;
    Source()->SetVolume(Source()->Volume() - kFadePerSecond * Time::Delta());
    if (Source()->Volume() > 0) return;
    StopBGM();
    // The name is passed as a copy, so PlayBGM can clear the queued one.
    if (!_nextAudioName.empty()) PlayBGM(_nextAudioName);
}

void BGMManager::CancelFadeOut() {
    _isFadeOut = false;
    Source()->SetVolume(_volumeDefult);
}
