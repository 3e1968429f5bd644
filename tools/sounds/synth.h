#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sounds {

constexpr int SAMPLE_RATE = 44100;

/// Mono samples; full scale is 1.
using Signal = std::vector<double>;

/// How a voice swells and dies away. It begins and ends at exactly zero, so it cannot click.
struct Envelope {
    double seconds = 0;
    double attack = 0.003;  ///< Seconds.
    double fall = 40;       ///< Decibels lost between the attack and the end; 0 holds the level.
};

/// A frequency in hertz that moves to `to`, quickly at first, and stays there after about `seconds`.
struct Glide {
    double from = 0;
    double to = from;
    double seconds = 0.05;
};

/// One voice of a mix.
struct Layer {
    Signal signal;
    double gain = 1;
    double start = 0;  ///< Seconds.
};

std::size_t SampleCount(double seconds);
double DecibelsToGain(double decibels);

Signal Sine(Glide pitch, Envelope envelope);

/// Noise in a band around `centre`, the narrower the higher `resonance` is. The same on every call.
Signal Noise(Glide centre, double resonance, Envelope envelope);

/// Adds a layer to `mix`, which grows to hold it.
void Add(Signal& mix, const Layer& layer);
Signal Mix(std::initializer_list<Layer> layers);

/// The signal with the echoes of a small room behind it.
Signal InRoom(const Signal& dry);

}  // namespace sounds
