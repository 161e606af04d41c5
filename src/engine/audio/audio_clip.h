#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A sound: a 16-bit WAV file of one or two channels. Only its length is read until an output asks for the samples.
class AudioClip {
public:
    /// `path` leaves out ".wav". A missing or broken file logs one error and gives null.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    /// The clips of a folder that can be loaded.
    static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::string_view folder);

    /// The file's name, with no folder and no ending.
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    float Seconds() const;
    /// Channels interleaved.
    std::vector<int16_t> ReadSamples() const;

private:
    bool ReadHeader();

    std::string _name;
    std::string _file;
    int _channels = 0;
    int _sampleRate = 0;
    int64_t _samplesOffset = 0;
    size_t _sampleCount = 0;
};
