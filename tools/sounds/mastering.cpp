/*
 * Turns a signal of doubles into 16-bit samples at a chosen loudness. Master scales first, then
 * trims and fades, so that the inaudible threshold applies to the final level, and converts last.
 */
#include "tools/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double LOUDNESS_WINDOW_SECONDS = 0.05;
constexpr double INAUDIBLE_DECIBELS = -56;
constexpr double FADE_SECONDS = 0.012;

// Keeps a running sum of squares over the last `window` samples. The division is by the full
// window even for a shorter clip: 0.025 seconds at a constant 1 measure about 0.71.
double LoudestRms(const Signal& signal) {
    const std::size_t window = SampleCount(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void EndSoftly(Signal& signal) {
    const double inaudible = DecibelsToGain(INAUDIBLE_DECIBELS);
    while (!signal.empty() && std::abs(signal.back()) < inaudible) {
        signal.pop_back();
    }
    // The tail is cut first, or the fade would be spent on inaudible samples. The last sample is
    // multiplied by 0, so the clip ends without a click.
    const std::size_t fade = std::min(signal.size(), SampleCount(FADE_SECONDS));
    for (std::size_t i = 0; i < fade; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
}

}  // namespace

Samples Master(Signal signal, double loudness) {
    // A silent signal has an RMS of 0, and this would divide by it.
    signal = Mix({{signal, DecibelsToGain(loudness) / LoudestRms(signal)}});
    EndSoftly(signal);
    Samples samples;
    for (const double value : signal) {
        if (std::abs(value) > 1) throw std::range_error("a clip is too loud for 16 bits");
        samples.push_back(
            static_cast<std::int16_t>(std::lround(value * std::numeric_limits<std::int16_t>::max())));
    }
    return samples;
}

}  // namespace sounds
