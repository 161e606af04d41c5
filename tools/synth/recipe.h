#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A positive value that glides from key to key by equal ratios, which is how pitch and loudness are heard.
struct Curve {
    struct Key {
        double time;
        double value;
    };
    std::vector<Key> keys;

    bool Empty() const { return keys.empty(); }
    double At(double time) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    double start;
    double length;
    double hertz;
};

/// One instrument and what it plays. Times are seconds since the start of a note.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.002;
    /// Time in which the loudness falls to about a third; 0 holds it.
    double decay = 0;
    double release = 0.02;
    /// Factor on each note's pitch.
    Curve bend;
    double vibratoHertz = 0;
    double vibratoDepth = 0;
    /// A sine at this multiple of the pitch bends the wave's phase by `overtoneDepth`: mallets and bells.
    double overtoneRatio = 0;
    Curve overtoneDepth;
    Curve lowPass;
    Curve highPass;
    /// Resonances of a mouth, in hertz. With any, the voice sings a vowel.
    std::vector<Curve> formants;
    std::vector<Note> notes;
};

/// How one clip is made. See assets/sounds/README.md for the file format.
struct Recipe {
    std::string clip;
    double seconds = 0;
    /// The loudest sample of the result, with 1 as full scale.
    double peak = 0.5;
    /// What rings past the end is folded onto the start, so that the seam cannot be heard.
    bool loop = false;
    /// Soft saturation; 0 leaves the mix clean.
    double drive = 0;
    double echoDelay = 0;
    double echoGain = 0;
    std::vector<Voice> voices;

    /// Throws std::runtime_error, naming the line, when the file is not a valid recipe.
    static Recipe Read(const std::filesystem::path& file);
};
