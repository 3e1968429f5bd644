#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "tools/sounds/synth.h"

// The tests' own reader and meters, so that a fault in the tool cannot hide itself.
namespace sounds {

/// One step of a 16-bit sample.
constexpr double ROUNDING_STEP = 1.0 / 32768;

/// The samples of a 16-bit mono WAV file at 44.1 kHz. Throws on any other file.
Signal ReadWav(const std::filesystem::path& path);

/// Every file of resources/Audios, by clip name.
std::map<std::string, Signal> PackagedClips();

double Seconds(const Signal& signal);
double PeakDecibels(std::span<const double> signal);

/// The RMS level of the loudest 50 ms.
double LoudnessDecibels(const Signal& signal);

/// The semitone with the most energy, counted from middle C.
int StrongestSemitone(const Signal& signal);

/// 1 for signals that differ only in volume, near 0 for unrelated ones.
double Likeness(const Signal& first, const Signal& second);

}  // namespace sounds
