#include "tools/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

using std::numbers::pi;

/// The share of a voice over which it is faded to nothing.
constexpr double RELEASE_SHARE = 0.25;

/// Time constants in a glide: after four, 98% of the way is covered.
constexpr double GLIDE_TIME_CONSTANTS = 4;

struct Echo {
    double delay;
    double gain;
};

// Uneven gaps, so that the echoes do not add up to a pitch of their own.
constexpr std::array<Echo, 5> ROOM{
    {{0.031, 0.16}, {0.053, 0.14}, {0.083, 0.11}, {0.127, 0.08}, {0.173, 0.05}}};

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

double SmoothRamp(double progress) {
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

double LevelAt(const Envelope& envelope, double time) {
    const double decayed = std::max(0.0, time - envelope.attack) / (envelope.seconds - envelope.attack);
    const double release = SmoothRamp((envelope.seconds - time) / (envelope.seconds * RELEASE_SHARE));
    return SmoothRamp(time / envelope.attack) * DecibelsToGain(-envelope.fall * decayed) * release;
}

double HertzAt(const Glide& glide, double time) {
    return glide.to * std::pow(glide.from / glide.to, std::exp(-GLIDE_TIME_CONSTANTS * time / glide.seconds));
}

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    double Next(double input, double hertz, double resonance) {
        const double step = std::tan(pi * hertz / SAMPLE_RATE);
        const double output = (band + step * (input - low)) / (1 + step * (step + 1 / resonance));
        band = 2 * output - band;
        low += 2 * step * output;
        return output;
    }

private:
    double band = 0;
    double low = 0;
};

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double DecibelsToGain(double decibels) {
    return std::pow(10, decibels / 20);
}

Signal Sine(Glide pitch, Envelope envelope) {
    Signal signal(SampleCount(envelope.seconds));
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = std::sin(phase) * LevelAt(envelope, TimeOf(i));
        phase += 2 * pi * HertzAt(pitch, TimeOf(i)) / SAMPLE_RATE;
    }
    return signal;
}

Signal Noise(Glide centre, double resonance, Envelope envelope) {
    Signal signal(SampleCount(envelope.seconds));
    // The generator's sequence is the same with every standard library; a distribution's is not.
    std::mt19937 random;
    // One filter alone lets through enough treble to hiss.
    BandPass first;
    BandPass second;
    double peak = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double hertz = HertzAt(centre, TimeOf(i));
        const double band = second.Next(first.Next(white, hertz, resonance), hertz, resonance);
        signal[i] = band * LevelAt(envelope, TimeOf(i));
        peak = std::max(peak, std::abs(signal[i]));
    }
    return Mix({{signal, 1 / peak}});
}

void Add(Signal& mix, const Layer& layer) {
    const std::size_t offset = SampleCount(layer.start);
    mix.resize(std::max(mix.size(), offset + layer.signal.size()));
    for (std::size_t i = 0; i < layer.signal.size(); ++i) {
        mix[offset + i] += layer.signal[i] * layer.gain;
    }
}

Signal Mix(std::initializer_list<Layer> layers) {
    Signal mix;
    for (const Layer& layer : layers) {
        Add(mix, layer);
    }
    return mix;
}

Signal InRoom(const Signal& dry) {
    Signal wet = dry;
    for (const Echo& echo : ROOM) {
        Add(wet, {dry, echo.gain, echo.delay});
    }
    return wet;
}

}  // namespace sounds
