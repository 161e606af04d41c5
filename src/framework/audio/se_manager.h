#pragma once

#include "framework/audio/audio_manager.h"

/// Plays sound effects by name on a pool of sources. When all are busy, a new effect is dropped.
class SEManager final : public AudioManager<SEManager> {
public:
    static constexpr int kSourceCount = 30;

    SEManager() : AudioManager(ResourcesDirectoryPath::AUDIO_SE, kSourceCount, false) {}

    /// `delay` is in game seconds.
    void PlaySE(std::string_view seName, float delay = 0, float pitch = 1, float volume = 1);
    void StopSE(std::string_view seName);

    bool IsBGM() const override { return false; }

private:
    void PlayNow(std::shared_ptr<const AudioClip> clip, float pitch, float volume);
};
