/*
 * Finds a WAV file, checks its header and notes where its samples lie, so that a clip costs little
 * until they are asked for. ReadHeader walks the chunks and fills in the fields on which the
 * length and ReadSamples depend; a clip leaves Load only if that succeeded. ReadSamples opens the
 * file anew at each call and keeps nothing.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"

namespace {

constexpr uint32_t kUncompressed = 1;
constexpr uint32_t kMaxSampleRate = 384'000;

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
}

uint32_t ReadLittleEndian(std::istream& in, int bytes) {
    uint32_t value = 0;
    // The bytes 0x44 0xAC give 0x44 + (0xAC << 8) = 44100. Past the end of the file the stream
    // fails, which ReadHeader tests before it uses a chunk's size.
    for (int byte = 0; byte < bytes; ++byte) value |= uint32_t{static_cast<uint8_t>(in.get())} << (8 * byte);
    return value;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    const std::optional<std::string> file = Resources::Locate(std::string(path) + ".wav");
    if (!file) {
        Log::Error("{}.wav: there is no such sound", path);
        return nullptr;
    }
    const auto clip = std::make_shared<AudioClip>();
    // For "ui/click" this starts at 3. With no slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    clip->_name = path.substr(path.rfind('/') + 1);
    clip->_file = *file;
    if (clip->ReadHeader()) return clip;
    Log::Error("{}.wav: not a whole 16-bit WAV file of one or two channels", path);
    return nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& path : Resources::List(folder, ".wav")) {
        if (auto clip = Load(path)) clips.push_back(std::move(clip));
    }
    return clips;
}

float AudioClip::Seconds() const {
    // The count covers all channels: 88200 samples in stereo at 44100 Hz last one second.
    return static_cast<float>(_sampleCount) / static_cast<float>(_channels * _sampleRate);
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    // Starts as zeros, so whatever cannot be read is silence.
    std::vector<int16_t> samples(_sampleCount);
    std::ifstream in(_file, std::ios::binary);
    in.seekg(_samplesOffset).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

bool AudioClip::ReadHeader() {
    std::error_code error;
    const auto fileSize = static_cast<int64_t>(std::filesystem::file_size(_file, error));
    std::ifstream in(_file, std::ios::binary);
    if (error || ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return false;

    while (true) {
        const std::string tag = ReadTag(in);
        const int64_t size = ReadLittleEndian(in, 4);
        const int64_t start = in.tellg();
        // Also ends the loop: once the chunks run out, the reads above fail.
        if (!in || start + size > fileSize) return false;

        if (tag == "fmt ") {
            const uint32_t encoding = ReadLittleEndian(in, 2);
            const uint32_t channels = ReadLittleEndian(in, 2);
            const uint32_t rate = ReadLittleEndian(in, 4);
            // Skips the byte rate and the block size, which follow from the other values.
            const uint32_t bits = ReadLittleEndian(in.ignore(6), 2);
            if (encoding != kUncompressed || bits != 16 || channels > 2 || rate == 0 || rate > kMaxSampleRate) {
                return false;
            }
            _channels = static_cast<int>(channels);
            _sampleRate = static_cast<int>(rate);
        } else if (tag == "data") {
            // Still 0 if no format chunk came first or if it gave no channels; the division below
            // needs it above 0.
            if (_channels == 0) return false;
            _samplesOffset = start;
            // Rounds down to whole frames: 10 bytes in stereo are 5 samples, of which 4 count.
            _sampleCount = static_cast<size_t>(size / 2 / _channels * _channels);
            return _sampleCount > 0;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        in.seekg(start + size + size % 2);
    }
}
