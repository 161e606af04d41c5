/*
 * Plays the engine's audio sources through OpenAL, or renders them into memory with a loopback
 * device. Each `Update` compares every source that has played with the voice kept for it and
 * issues just the OpenAL calls that bring the voice in line. Control runs one way: the engine's
 * sources decide the state, and nothing is read back from OpenAL. Without a device or context
 * there is no `Mixer`, and the public methods do nothing or return silence.
 */
#include "platform/sound/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/audio/audio_source.h"

namespace {

/// Leaves the limiter room to work in.
constexpr float kMasterGain = 0.9f;

/// Sound drivers print a line for each device that they try and do not find. While this lives, that goes nowhere,
/// unless OpenAL's own log has been asked for.
class QuietDrivers {
public:
    // Redirects the descriptor itself, so it also catches what C libraries print, and for that
    // time the whole process's error output. If a step fails, `_errorStream` stays negative and
    // the destructor has nothing to restore.
    QuietDrivers() {
        const int nowhere = std::getenv("ALSOFT_LOGLEVEL") ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        _errorStream = dup(STDERR_FILENO);
        if (_errorStream >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;

    ~QuietDrivers() {
        if (_errorStream < 0) return;
        dup2(_errorStream, STDERR_FILENO);
        close(_errorStream);
    }

private:
    int _errorStream = -1;
};

ALCdevice* OpenDevice(SoundOutput::Target target) {
    const QuietDrivers quiet;
    return target == SoundOutput::Target::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

// The list holds key and value pairs and must end with 0. A loopback device has no format of its
// own, so channels, sample type and rate are required; stereo floats match the buffer that `Mix`
// allocates.
ALCcontext* CreateContext(ALCdevice* device, SoundOutput::Target target) {
    // A chain of explosions adds up to several times full scale, which the limiter turns down smoothly.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (target == SoundOutput::Target::Loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, SoundOutput::kLoopbackRate});
    }
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

}  // namespace

/// An open device, with a voice for each source that has played.
class SoundOutput::Mixer {
public:
    Mixer(ALCdevice* device, ALCcontext* context) : device(device), _context(context) {
        alcMakeContextCurrent(context);
    }
    Mixer(const Mixer&) = delete;

    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. The context must stop being current before it is destroyed, and the device closes
    // last.
    ~Mixer() {
        for (const auto& [serial, voice] : _voices) alDeleteSources(1, &voice.id);
        for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(device);
    }

    void Update() {
        // Without a live listener everything is muted rather than stopped, so sounds carry on and
        // are heard partway through when one returns.
        alListenerf(AL_GAIN, AudioListener::AnyIsLive() ? kMasterGain : 0);
        DropVoicesOfLostSources();
        for (const Ref<AudioSource> source : AudioSource::All()) {
            if (source->PlayCount() == 0) continue;
            const auto [entry, isNew] = _voices.try_emplace(source->Serial(), Voice{source});
            // The new voice's play count of 0 differs from the source's, which is what makes
            // `Follow` start it.
            if (isNew) alGenSources(1, &entry->second.id);
            Follow(*source, entry->second);
        }
    }

    ALCdevice* const device;

private:
    using State = AudioSource::State;

    struct Voice {
        Ref<AudioSource> source;
        ALuint id = 0;
        int playCount = 0;
        State state = State::Stopped;
    };

    // Deleting an OpenAL source also stops it, so a sound ends with the object that played it.
    void DropVoicesOfLostSources() {
        std::erase_if(_voices, [](const auto& entry) {
            const Voice& voice = entry.second;
            const bool isLost = !voice.source || !voice.source->IsLive();
            if (isLost) alDeleteSources(1, &voice.id);
            return isLost;
        });
    }

    void Follow(const AudioSource& source, Voice& voice) {
        alSourcef(voice.id, AL_GAIN, source.Volume());
        alSourcef(voice.id, AL_PITCH, source.Pitch());
        alSourcei(voice.id, AL_LOOPING, source.Loops());

        const State state = source.CurrentState();
        // A changed count means a new start, even if the source was already playing, so a repeated
        // sound begins again. A source that has stopped since the last update is not started at
        // all.
        if (source.PlayCount() != voice.playCount && state != State::Stopped) {
            // The buffer of a playing or paused source cannot be changed, so the voice is stopped
            // first.
            alSourceStop(voice.id);
            alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(*source.Clip())));
            alSourcePlay(voice.id);
            voice.state = State::Playing;
        }
        // Also completes a start: a source played and paused between two updates is started above
        // and paused here, ready to resume from its beginning. Playing a paused voice continues
        // where it left off.
        if (state != voice.state) {
            if (state == State::Stopped) alSourceStop(voice.id);
            if (state == State::Paused) alSourcePause(voice.id);
            if (state == State::Playing) alSourcePlay(voice.id);
        }
        voice.playCount = source.PlayCount();
        voice.state = state;
    }

    ALuint BufferOf(const AudioClip& clip) {
        const auto [entry, isNew] = _buffers.try_emplace(clip.File());
        if (isNew) {
            const std::vector<int16_t> samples = clip.ReadSamples();
            alGenBuffers(1, &entry->second);
            // OpenAL copies the samples, so the vector may go afterwards. The size is in bytes:
            // one second of stereo at 44100 Hz is 88200 samples, or 176400 bytes. Buffers are
            // shared between voices and live as long as the mixer.
            alBufferData(entry->second, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
        }
        return entry->second;
    }

    ALCcontext* _context;
    std::map<uint64_t, Voice> _voices;
    /// By file, so a clip that every stage loads anew is still uploaded once.
    std::map<std::string, ALuint> _buffers;
};

SoundOutput::SoundOutput(Target target) {
    ALCdevice* device = OpenDevice(target);
    if (ALCcontext* context = device ? CreateContext(device, target) : nullptr) {
        _mixer = std::make_unique<Mixer>(device, context);
        return;
    }
    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device. The game plays on in silence.");
}

// Defined here, where `Mixer` is a complete type and can be deleted.
SoundOutput::~SoundOutput() = default;

void SoundOutput::Update() {
    if (_mixer) _mixer->Update();
}

// Halts the device as a whole and leaves each voice's state alone, so resuming does not wake
// sounds that were paused one by one.
void SoundOutput::SetPaused(bool paused) {
    if (_mixer) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_mixer->device);
}

// Meant for a loopback output, as only such a device renders on request. Returns interleaved left
// and right samples, so 480 frames give 960 floats, all zero if there is no mixer.
std::vector<float> SoundOutput::Mix(int frameCount) {
    std::vector<float> samples(2 * static_cast<size_t>(frameCount));
    if (_mixer) alcRenderSamplesSOFT(_mixer->device, samples.data(), frameCount);
    return samples;
}
