/*
 * Reads WAV files into samples between -1 and 1 and measures their length, level, pitch and
 * likeness. ReadWav accepts one exact header layout and throws on anything else, so the meters can
 * rely on the sample rate. Most of the meters rest on Dot, the sum of products of two signals,
 * while the pitch comes from testing one frequency at a time.
 */
#include "tests/sounds/measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace sounds {
namespace {

constexpr int RATE = 44100;

// The longer signal is cut to the shorter one's length, so its remaining samples count for
// nothing.
double Dot(std::span<const double> first, std::span<const double> second) {
    const std::size_t count = std::min(first.size(), second.size());
    return std::inner_product(first.data(), first.data() + count, second.data(), 0.0);
}

// Evaluates one frequency of a Fourier transform without a table: each step turns the sum by one
// sample's angle and adds the next sample. Parts of the signal at this frequency pile up while
// others cancel out. The result grows with length and volume, so compare it only within one
// signal.
double StrengthAt(const Signal& signal, double hertz) {
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / RATE);
    std::complex<double> sum;
    for (const double value : signal) {
        sum = sum * turn + value;
    }
    return std::abs(sum);
}

}  // namespace

Signal ReadWav(const std::filesystem::path& path) {
    using namespace std::string_literals;
    constexpr std::size_t HEADER_BYTES = 44;
    // The s suffix keeps the zero bytes inside the text; as a plain C string it would end at the
    // first one.
    const std::string format = "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data"s;

    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Puts two bytes together, low byte first. The casts keep bytes above 127 from turning
    // negative, and at() throws if the file ends too early.
    const auto word = [&bytes](std::size_t at) -> std::size_t {
        return static_cast<std::uint8_t>(bytes.at(at)) | static_cast<std::uint8_t>(bytes.at(at + 1)) << 8;
    };
    // A size field counts the bytes that follow it: in a file of 1044 bytes it must hold 1036 at
    // offset 4 and 1000 at offset 40. This also rules out extra data after the samples.
    const auto sizesTheRest = [&](std::size_t at) {
        return (word(at) | word(at + 2) << 16) == bytes.size() - at - 4;
    };
    if (!bytes.starts_with("RIFF") || !sizesTheRest(4) || bytes.substr(8, format.size()) != format ||
        !sizesTheRest(HEADER_BYTES - 4)) {
        throw std::runtime_error("bad header in " + path.string());
    }
    Signal signal;
    for (std::size_t at = HEADER_BYTES; at < bytes.size(); at += 2) {
        // The cast brings back the sign: 65535 becomes -1, which is one rounding step below zero.
        signal.push_back(static_cast<std::int16_t>(word(at)) * ROUNDING_STEP);
    }
    return signal;
}

std::map<std::string, Signal> PackagedClips() {
    std::map<std::string, Signal> clips;
    for (const auto& entry : std::filesystem::directory_iterator(RIMFALL_ROOT "/resources/Audios")) {
        clips[entry.path().stem()] = ReadWav(entry.path());
    }
    // An empty map would let every loop over the clips pass without checking anything.
    if (clips.empty()) throw std::runtime_error("no clips are packaged");
    return clips;
}

double Seconds(const Signal& signal) {
    return static_cast<double>(signal.size()) / RATE;
}

// The signal must not be empty. One rounding step is the floor, so silence gives about -90 dB and
// not minus infinity.
double PeakDecibels(std::span<const double> signal) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    return 20 * std::log10(std::max({-lowest, highest, ROUNDING_STEP}));
}

double LoudnessDecibels(const Signal& signal) {
    // The window has 2205 samples and moves on by 110. A signal shorter than one window is never
    // measured and gives minus infinity.
    constexpr std::size_t WINDOW = RATE / 20;
    constexpr std::size_t HOP = WINDOW / 20;
    double most = 0;
    for (std::size_t at = 0; at + WINDOW <= signal.size(); at += HOP) {
        const auto window = std::span(signal).subspan(at, WINDOW);
        most = std::max(most, Dot(window, window));
    }
    // The mean of the squares is a power, so a factor of 10 gives the same decibels as 20 would
    // for the RMS value.
    return 10 * std::log10(most / WINDOW);
}

int StrongestSemitone(const Signal& signal) {
    constexpr double MIDDLE_C_HERTZ = 261.626;
    constexpr int LOWEST = -12;
    constexpr int HIGHEST = 48;
    // The map sorts by strength, so its last entry is the strongest semitone. The range runs from
    // 12 below middle C, about 131 Hz, to 48 above it, about 4186 Hz.
    std::map<double, int> semitoneByStrength;
    for (int semitone = LOWEST; semitone <= HIGHEST; ++semitone) {
        semitoneByStrength[StrengthAt(signal, MIDDLE_C_HERTZ * std::exp2(semitone / 12.0))] = semitone;
    }
    return semitoneByStrength.rbegin()->second;
}

// Dividing by both energies removes the volume, and abs makes an inverted copy count as alike. The
// signals are compared from their first samples without shifting, and a silent one gives NaN.
double Likeness(const Signal& first, const Signal& second) {
    return std::abs(Dot(first, second)) / std::sqrt(Dot(first, first) * Dot(second, second));
}

}  // namespace sounds
