#pragma once

#include "engine/assets/asset_name.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays one clip at a time, the same in both ears and at any time scale. It keeps its own time, so the game behaves
/// alike with and without a sound device; an output only mirrors it.
class AudioSource final : public Component {
public:
    /// `Finished` reached the end by itself, so an output that lags may let it ring out.
    enum class State { Stopped, Playing, Paused, Finished };

    /// The live sources, oldest first.
    static const std::vector<Ref<AudioSource>>& All();

    /// While set, no source starts to play unless it loops.
    static void MuteEffects(bool muted);

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From the start, even if it was playing.
    void Play();
    void Stop() { _state = State::Stopped; }
    void Pause();
    /// Goes on after `Pause`, and does nothing otherwise.
    void Resume();
    bool IsPlaying() const { return _state == State::Playing; }
    State CurrentState() const { return _state; }
    /// Grows with every `Play`.
    int PlayCount() const { return _playCount; }

    float Volume() const { return _volume; }
    /// Clamped to 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void Created() override;
    void Enabled() override;
    void Frame() override;
    void Disabled() override;

private:
    /// The resource path of the clip that it starts with.
    SoundName _sound;
    bool _playOnShow = false;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    FIELDS(_sound, _playOnShow, _loop, _volume, _pitch)
    CALLS(Play, Stop)

    std::shared_ptr<const AudioClip> _clip;
    State _state = State::Stopped;
    /// Seconds into the clip.
    float _position = 0;
    int _playCount = 0;
};

/// The ears of the game: sources are heard only while one of these is live.
class AudioListener final : public Component {
public:
    static bool AnyIsLive();

    void Enabled() override;
    void Disabled() override;
};
