#pragma once

#include <memory>
#include <vector>

/// Makes the engine's audio sources heard. With no sound device it says so once and stays silent.
class SoundOutput {
public:
    enum class Target {
        Speakers,
        /// Nothing is played; `Mix` hands over what would have been.
        Loopback,
    };

    static constexpr int kLoopbackRate = 44100;

    explicit SoundOutput(Target target = Target::Speakers);
    ~SoundOutput();

    /// Follows the sources. Call it after the engine's frames.
    void Update();
    /// Holds all sound while the application is paused.
    void SetPaused(bool paused);

    /// The next samples of a loopback, left and right interleaved. Full scale is 1, and nothing is cut off at it.
    std::vector<float> Mix(int frameCount);

private:
    class Mixer;

    std::unique_ptr<Mixer> _mixer;
};
