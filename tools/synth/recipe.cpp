/*
 * Reads a YAML recipe into plain structs and evaluates the curves in them. Recipe::Read checks the
 * root and passes each voice to ReadVoice, which calls on ReadCurve and ReadScore; one Beat is
 * shared by all voices so that their notes line up. Optional keys that are absent leave a default.
 * Bad input throws, either through Reject or from yaml-cpp itself.
 */
#include "recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// yaml-cpp counts lines from 0, hence the 1 added.
[[noreturn]] void Reject(const YAML::Node& node, const std::string& problem) {
    throw std::runtime_error("line " + std::to_string(node.Mark().line + 1) + ": " + problem);
}

// Without this a misspelt key would go unnoticed and its default would be used.
void AllowOnly(const YAML::Node& map, std::initializer_list<std::string_view> keys) {
    for (const auto& entry : map) {
        if (std::ranges::find(keys, entry.first.Scalar()) == keys.end()) {
            Reject(entry.first, "unknown key " + entry.first.Scalar());
        }
    }
}

// The fallback is for an absent key only; a value that is not a number throws.
double NumberOr(const YAML::Node& node, double fallback) {
    return node ? node.as<double>() : fallback;
}

// A plain number becomes a single key at time 0, which At holds for all times. An absent node
// gives an empty curve, which At reads as the factor 1.
Curve ReadCurve(const YAML::Node& node) {
    if (!node) return {};
    Curve curve;
    if (node.IsScalar()) curve.keys.push_back({0, node.as<double>()});
    for (const auto& key : node) curve.keys.push_back({key.first.as<double>(), key.second.as<double>()});
    // At divides by these values and raises their ratio to a power, so zero and negative ones
    // cannot be allowed.
    if (std::ranges::any_of(curve.keys, [](Curve::Key key) { return key.value <= 0; })) {
        Reject(node, "the values of a curve must be above 0");
    }
    return curve;
}

Wave ReadWave(const YAML::Node& node) {
    static const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    if (!node) return Wave::Sine;
    const auto found = WAVES.find(node.Scalar());
    if (found == WAVES.end()) Reject(node, "unknown wave " + node.Scalar());
    return found->second;
}

/// "A4" is 440 Hz. "x" is a hit with no pitch of its own: 1 Hz, for `bend` to multiply.
double NoteHertz(const std::string& name, const YAML::Node& where) {
    if (name == "x") return 1;
    // A letter's place in this string is its distance from C in semitones, with spaces for the
    // black keys: E is at 4, A at 9.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const size_t letter = name.empty() ? std::string::npos : SEMITONES.find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    // An empty name fails the first test, so back() is never called on it.
    if (letter == std::string::npos || name.size() != (sharp ? 3 : 2) || name.back() < '0' || name.back() > '9') {
        Reject(where, "unknown note " + name);
    }
    // C#4 gives 0 + 1 - 9 = -8 semitones from A4, about 277.2 Hz. Each octave adds or takes 12.
    const int fromA4 = static_cast<int>(letter) + (sharp ? 1 : 0) - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(fromA4 / 12.0);
}

/// The grid that notes are written on. Swing delays every second step by a share of a step.
struct Beat {
    double step;
    double swing;

    // With a step of 0.25 and a swing of 0.2, steps 0 to 3 fall at 0, 0.3, 0.5 and 0.8.
    double TimeOf(int index) const { return step * (index + (index % 2 == 1 ? swing : 0)); }
};

// Reads words parted by spaces, each taking one step: notes joined by "+" sound together, "." is a
// rest and "-" holds what came before. "|" takes no time. The step index runs on through the
// repeats, so each pass follows the last.
std::vector<Note> ReadScore(const YAML::Node& score, int repeats, double start, Beat beat) {
    std::vector<Note> notes;
    size_t firstHeld = 0;
    int index = 0;
    for (int pass = 0; pass < repeats; ++pass) {
        std::istringstream words(score.Scalar());
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const double length = beat.TimeOf(index + 1) - beat.TimeOf(index);
            if (word == "-") {
                // Lengthens every note of the latest chord. After a rest firstHeld equals the size
                // of the list, so there is nothing to hold. At the start of a repeat it holds the
                // end of the pass before.
                for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += length;
            } else {
                firstHeld = notes.size();
                std::istringstream chord(word == "." ? "" : word);
                for (std::string name; std::getline(chord, name, '+');) {
                    notes.push_back({start + beat.TimeOf(index), length, NoteHertz(name, score)});
                }
            }
            ++index;
        }
    }
    return notes;
}

Voice ReadVoice(const YAML::Node& node, Beat beat, double clipSeconds) {
    AllowOnly(node, {"wave", "gain", "attack", "decay", "release", "bend", "vibrato", "overtone", "low_pass",
                     "high_pass", "formants", "start", "length", "notes", "repeat"});
    Voice voice;
    voice.wave = ReadWave(node["wave"]);
    voice.gain = NumberOr(node["gain"], voice.gain);
    voice.attack = NumberOr(node["attack"], voice.attack);
    voice.decay = NumberOr(node["decay"], voice.decay);
    voice.release = NumberOr(node["release"], voice.release);
    voice.bend = ReadCurve(node["bend"]);
    voice.lowPass = ReadCurve(node["low_pass"]);
    voice.highPass = ReadCurve(node["high_pass"]);
    if (const YAML::Node vibrato = node["vibrato"]) {
        voice.vibratoHertz = vibrato["hertz"].as<double>();
        voice.vibratoDepth = vibrato["depth"].as<double>();
    }
    if (const YAML::Node overtone = node["overtone"]) {
        voice.overtoneRatio = overtone["ratio"].as<double>();
        voice.overtoneDepth = ReadCurve(overtone["depth"]);
    }
    for (const auto& formant : node["formants"]) voice.formants.push_back(ReadCurve(formant));

    const double start = NumberOr(node["start"], 0);
    // Loudness divides by attack and release, so neither may be 0.
    if (start < 0 || voice.attack <= 0 || voice.release <= 0) Reject(node, "a time is out of range");
    if (node["notes"]) {
        voice.notes = ReadScore(node["notes"], static_cast<int>(NumberOr(node["repeat"], 1)), start, beat);
    } else {
        // Without a score the voice is one note of 1 Hz, so its bend curve is the pitch in hertz.
        // By default it lasts to the end of the clip: a start of 0.5 in a clip of 2 seconds gives
        // 1.5.
        voice.notes = {{start, NumberOr(node["length"], clipSeconds - start), 1}};
    }
    return voice;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. In between it
// moves by equal ratios: from 100 at time 0 to 400 at time 1, the value at 0.5 is 200. The binary
// search needs keys in ascending time.
double Curve::At(double time) const {
    if (keys.empty()) return 1;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    // The next key is strictly later than the time asked for and the last one is not, so the
    // divisor is above 0 even where two keys share a time.
    return last.value * std::pow(next->value / last.value, (time - last.time) / (next->time - last.time));
}

Recipe Recipe::Read(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file.string());
    AllowOnly(root, {"clip", "seconds", "peak", "loop", "drive", "echo", "step", "swing", "voices"});
    Recipe recipe;
    recipe.clip = root["clip"].as<std::string>();
    recipe.seconds = root["seconds"].as<double>();
    recipe.peak = NumberOr(root["peak"], recipe.peak);
    recipe.loop = root["loop"] && root["loop"].as<bool>();
    recipe.drive = NumberOr(root["drive"], 0);
    if (const YAML::Node echo = root["echo"]) {
        recipe.echoDelay = echo["delay"].as<double>();
        recipe.echoGain = echo["gain"].as<double>();
    }
    // A peak above 1 would not fit the 16-bit samples of the WAV file.
    if (recipe.seconds <= 0 || recipe.peak > 1) Reject(root, "seconds must be above 0 and peak at most 1");
    const Beat beat{NumberOr(root["step"], 0.25), NumberOr(root["swing"], 0)};
    for (const auto& voice : root["voices"]) recipe.voices.push_back(ReadVoice(voice, beat, recipe.seconds));
    return recipe;
}
