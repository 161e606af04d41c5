/*
 * Finds a sound effect by name and plays it on the first idle source of the pool, at once or after
 * a delay. Both ways end in PlayNow, so muting and the search for an idle source are settled when
 * the sound is due, not when it is asked for.
 */
#include "framework/audio/se_manager.h"

#include "framework/utility/component_extentsion.h"

void SEManager::PlaySE(std::string_view seName, float delay, float pitch, float volume) {
    if (seName.empty()) return Log::Info("SE名空です。");
    const std::shared_ptr<const AudioClip> clip = FindClip(seName);
    // A name that no clip bears is a slip in a script or a template, and the checks should catch it.
    if (!clip) {
        const std::string caller = RunningComponentPlace();
        return Log::Error("{}there is no sound effect \"{}\"", caller.empty() ? "" : caller + ": ", seName);
    }

    if (delay == 0) {
        PlayNow(clip, pitch, volume);
    } else {
        // The lambda holds its own shared pointer, which keeps the clip alive until the delay
        // ends.
        Start(ComponentExtentsion::DelayMethod(this, delay, [=, this] { PlayNow(clip, pitch, volume); }));
    }
}

void SEManager::StopSE(std::string_view seName) {
    for (const Ref<AudioSource> source : _audioSourceList) {
        // A source may have no clip, so that is checked before the name.
        if (source->Clip() && source->Clip()->Name() == seName) source->Stop();
    }
}

void SEManager::PlayNow(std::shared_ptr<const AudioClip> clip, float pitch, float volume) {
    if (_isMuteSE) return;
    for (const Ref<AudioSource> source : _audioSourceList) {
        if (source->IsPlaying()) continue;
        source->SetPitch(pitch);
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->Play();
        return;
    }
}
