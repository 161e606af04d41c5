/*
 * Renders a recipe into samples whose loudest one has the recipe's peak. Synthesise lets Play add
 * each note to a shared buffer, then applies echo, loop fold or end fade, drive and final scaling,
 * in that order. Within a note the wave passes through the formants, the low-pass and the
 * high-pass before its loudness is applied. One noise generator with the default seed runs through
 * all notes, so the order of voices and notes affects the noise.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Room past the clip's end for releases and echoes, which a loop folds back and other clips cut
// off.
constexpr double RING_OUT_SECONDS = 3;
constexpr double END_FADE_SECONDS = 0.03;
constexpr double FLAT_RESONANCE = 0.707;
constexpr double MOUTH_RESONANCE = 6;

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// A two-pole state-variable filter, in the form that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    // Takes one sample at a time, in order, since _band and _low carry the state over. The
    // frequency may differ at each call.
    Output Feed(double input, double hertz, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the ratio is held at
        // 0.45.
        const double gain = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
        const double damping = 1 / resonance;
        // Solves high = input - damping * band - low with this sample's own band and low, not
        // those of the sample before.
        const double high = (input - (damping + gain) * _band - _low) / (1 + gain * (gain + damping));
        const double band = gain * high + _band;
        const double low = gain * band + _low;
        _band = band + gain * high;
        _low = low + gain * band;
        // Scaling the band by the damping keeps its gain at the centre frequency at 1, whatever
        // the resonance.
        return {low, band * damping, high};
    }

private:
    double _band = 0;
    double _low = 0;
};

/// A saw whose jump is rounded off over two samples, since a sharp one aliases into a harsh whistle.
double SmoothSaw(double phase, double phaseStep) {
    const double saw = 2 * phase - 1;
    // At phase 0 this lifts -1 to 0, and the next branch brings 1 down to 0 at the other end, so
    // the two sides of the jump meet.
    if (phase < phaseStep) return saw + std::pow(1 - phase / phaseStep, 2);
    if (phase > 1 - phaseStep) return saw - std::pow(1 + (phase - 1) / phaseStep, 2);
    return saw;
}

double Oscillate(Wave wave, double turns, double phaseStep, std::minstd_rand& noise) {
    // floor also brings negative turns, which the overtone can cause, into the range from 0 to 1.
    const double phase = turns - std::floor(turns);
    switch (wave) {
        case Wave::Sine: return std::sin(TURN * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        // Two saws half a turn apart: at phase 0.25 this is -0.5 - 0.5 = -1, at 0.75 it is 0.5 +
        // 0.5 = 1.
        case Wave::Square: return SmoothSaw(phase, phaseStep) - SmoothSaw(std::fmod(phase + 0.5, 1), phaseStep);
        case Wave::Saw: return SmoothSaw(phase, phaseStep);
        case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

double Loudness(const Voice& voice, const Note& note, double time) {
    const double rise = std::min(time / voice.attack, 1.0);
    const double fall = voice.decay > 0 ? std::exp(-time / voice.decay) : 1;
    // Stays 1 for the note's length, then falls in a straight line: with a release of 0.02 it is
    // 0.5 after 0.01 seconds. It reaches 0 where Play stops, so the note does not end in a click.
    const double letGo = std::clamp(1 - (time - note.length) / voice.release, 0.0, 1.0);
    return voice.gain * rise * fall * letGo;
}

void Play(const Voice& voice, const Note& note, std::minstd_rand& noise, std::vector<double>& mix) {
    // Each note has filters of its own, so overlapping notes do not disturb each other's state.
    Filter lowPass;
    Filter highPass;
    std::vector<Filter> mouth(voice.formants.size());
    double turns = 0;
    const size_t first = SamplesIn(note.start);
    const size_t end = std::min(first + SamplesIn(note.length + voice.release), mix.size());
    for (size_t index = first; index < end; ++index) {
        const double time = static_cast<double>(index - first) / SAMPLE_RATE;
        const double vibrato = 1 + voice.vibratoDepth * std::sin(TURN * voice.vibratoHertz * time);
        const double phaseStep = note.hertz * voice.bend.At(time) * vibrato / SAMPLE_RATE;
        // The depth is in radians, and dividing by TURN makes it turns. A ratio of 0 makes the
        // sine 0, so an empty depth curve, which reads as 1, adds nothing.
        const double overtone = voice.overtoneDepth.At(time) * std::sin(TURN * turns * voice.overtoneRatio) / TURN;
        double sample = Oscillate(voice.wave, turns + overtone, phaseStep, noise);
        // Adding up the steps keeps the phase continuous while bend and vibrato change the pitch.
        turns += phaseStep;

        if (!mouth.empty()) {
            double vowel = 0;
            for (size_t formant = 0; formant < mouth.size(); ++formant) {
                vowel += mouth[formant].Feed(sample, voice.formants[formant].At(time), MOUTH_RESONANCE).band;
            }
            sample = vowel;
        }
        if (!voice.lowPass.Empty()) sample = lowPass.Feed(sample, voice.lowPass.At(time), FLAT_RESONANCE).low;
        if (!voice.highPass.Empty()) sample = highPass.Feed(sample, voice.highPass.At(time), FLAT_RESONANCE).high;
        mix[index] += sample * Loudness(voice, note, time);
    }
}

void ScaleToPeak(std::vector<double>& mix, double peak) {
    double loudest = 0;
    for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by, and the division below would be by 0.
    if (loudest == 0) return;
    for (double& sample : mix) sample *= peak / loudest;
}

}  // namespace

std::vector<double> Synthesise(const Recipe& recipe) {
    const size_t length = SamplesIn(recipe.seconds);
    std::vector<double> mix(length + SamplesIn(RING_OUT_SECONDS));
    std::minstd_rand noise;
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : voice.notes) Play(voice, note, noise, mix);
    }
    if (const size_t delay = SamplesIn(recipe.echoDelay); delay > 0) {
        // Going forwards reads samples that already hold echoes, so the echo repeats: a gain of
        // 0.5 gives 0.5, 0.25, 0.125 and so on.
        for (size_t index = delay; index < mix.size(); ++index) mix[index] += recipe.echoGain * mix[index - delay];
    }

    if (recipe.loop) {
        // The remainder lets the tail wrap more than once, as a clip of 1 second needs for its 3
        // seconds of tail.
        for (size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    } else {
        // The limit keeps the index below from passing the start of a very short clip.
        const size_t fade = std::min(SamplesIn(END_FADE_SECONDS), length);
        for (size_t left = 0; left < fade; ++left) {
            mix[length - 1 - left] *= static_cast<double>(left) / static_cast<double>(fade);
        }
    }
    mix.resize(length);

    if (recipe.drive > 0) {
        // Scaling first makes the saturation independent of how many voices play: with a drive of
        // 2 the loudest sample becomes tanh(2), about 0.96, and one half as loud about 0.76.
        ScaleToPeak(mix, recipe.drive);
        for (double& sample : mix) sample = std::tanh(sample);
    }
    // Comes last because the fold, the fade and the drive all change the peak.
    ScaleToPeak(mix, recipe.peak);
    return mix;
}
