/*
 * Builds the whole WAV file in memory, then writes it at once. The format and data chunks are
 * nested in the RIFF chunk's body, so every size is known before its header is made.
 */
#include "tools/sounds/wav_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t BYTES_PER_FRAME = CHANNELS * BITS_PER_SAMPLE / 8;

template <typename Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        // Shifting gives the same order on any host: 0x1234 becomes 0x34, then 0x12.
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

// RIFF pads odd bodies; those built here are even, so no padding is needed.
std::string Chunk(const char* tag, const std::string& body) {
    return tag + LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    const std::string format = LittleEndian(PCM_FORMAT) + LittleEndian(CHANNELS) +
                               LittleEndian<std::uint32_t>(SAMPLE_RATE) +
                               LittleEndian<std::uint32_t>(SAMPLE_RATE * BYTES_PER_FRAME) +
                               LittleEndian(BYTES_PER_FRAME) + LittleEndian(BITS_PER_SAMPLE);
    std::string data;
    for (const std::int16_t sample : samples) {
        data += LittleEndian(sample);
    }
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    // Closing flushes the buffer, so the check below also catches a failed last write.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sounds
