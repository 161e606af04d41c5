/*
 * Turns each recipe named on the command line into a 16-bit mono WAV file in the output folder.
 * Recipe::Read parses the file, Synthesise makes the samples and WriteWav stores them. The first
 * recipe that fails ends the run with exit code 1, and the clips before it stay written.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "synthesiser.h"

namespace {

// Writes the lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
void PutLittleEndian(std::ostream& out, uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

void WriteWav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out;
    // Set before open, so that a file that cannot be opened throws as well.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    const auto dataSize = static_cast<uint32_t>(2 * samples.size());
    out << "RIFF";
    // The 36 bytes are what follows this field besides the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data header.
    PutLittleEndian(out, 36 + dataSize, 4);
    out << "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of this chunk
    PutLittleEndian(out, 1, 2);   // uncompressed
    PutLittleEndian(out, 1, 2);   // channels
    PutLittleEndian(out, SAMPLE_RATE, 4);
    PutLittleEndian(out, 2 * SAMPLE_RATE, 4);  // bytes a second
    PutLittleEndian(out, 2, 2);                // bytes a sample
    PutLittleEndian(out, 16, 2);               // bits a sample
    out << "data";
    PutLittleEndian(out, dataSize, 4);
    // Samples must lie within -1 and 1 to fit. Negative ones keep their two's complement form: -1
    // becomes -32767, stored as 0x01, 0x80.
    for (double sample : samples) PutLittleEndian(out, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
    // Closing here lets a failed last write throw, which the destructor would swallow.
    out.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: quendrix-synth OUTPUT_FOLDER RECIPE...\n";
        return 2;
    }
    for (int index = 2; index < argc; ++index) {
        try {
            const Recipe recipe = Recipe::Read(argv[index]);
            WriteWav(std::filesystem::path(argv[1]) / (recipe.clip + ".wav"), Synthesise(recipe));
        } catch (const std::exception& error) {
            std::cerr << argv[index] << ": " << error.what() << '\n';
            return 1;
        }
    }
}
