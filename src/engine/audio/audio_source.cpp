/*
 * Moves each playing source through its clip by the fixed length of a frame, without asking any
 * output. Sources enter the run's shared list when enabled and leave it when disabled, and
 * listeners are counted in the same way. The mute for effects is kept apart from both.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/system.h"

namespace {

struct EffectsMute {
    bool on = false;
};

/// A pitch of 0 would hold its source for ever.
constexpr float kLowestPitch = 0.01f;

struct AudioScene {
    std::vector<Ref<AudioSource>> sources;
    int listeners = 0;
};

}  // namespace

REGISTER_COMPONENT(AudioSource)
REGISTER_COMPONENT(AudioListener)

const std::vector<Ref<AudioSource>>& AudioSource::All() {
    return PerRun<AudioScene>().sources;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::MuteEffects(bool muted) {
    PerRun<EffectsMute>().on = muted;
}

void AudioSource::Play() {
    // Returns before it touches the state, so a sound that is already playing goes on.
    if (!_loop && PerRun<EffectsMute>().on) return;
    if (!_clip || !IsLive()) return;
    _state = State::Playing;
    _position = 0;
    // Tells a restart from a sound that just goes on, as the state is Playing in both cases.
    ++_playCount;
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Resume() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, kLowestPitch);
}

void AudioSource::Created() {
    // The fields may hold values that never went through the setters, so they are brought into
    // range here.
    SetVolume(_volume);
    SetPitch(_pitch);
    if (!_sound.empty()) _clip = AudioClip::Load(_sound);
}

void AudioSource::Enabled() {
    PerRun<AudioScene>().sources.push_back(this);
    if (_playOnShow) Play();
}

void AudioSource::Frame() {
    // A playing source has a clip: Play refuses to start without one, and SetClip stops the source
    // first.
    if (!IsPlaying()) return;
    _position += Time::kFrame * _pitch;
    if (_loop) {
        // Keeps what ran past the end: 2.01 in a clip of 2 seconds becomes 0.01.
        _position = std::fmod(_position, _clip->Seconds());
    } else if (_position >= _clip->Seconds()) {
        _state = State::Finished;
    }
}

void AudioSource::Disabled() {
    Stop();
    std::erase(PerRun<AudioScene>().sources, Ref<AudioSource>(this));
}

bool AudioListener::AnyIsLive() {
    return PerRun<AudioScene>().listeners > 0;
}

void AudioListener::Enabled() {
    ++PerRun<AudioScene>().listeners;
}

void AudioListener::Disabled() {
    --PerRun<AudioScene>().listeners;
}
