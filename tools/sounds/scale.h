#pragma once

#include <array>
#include <cmath>

namespace sounds {

/// A step of the C major pentatonic scale, which keeps any two clips in harmony when they overlap.
// clang-format off
enum Note {
    C3, D3, E3, G3, A3,
    C4, D4, E4, G4, A4,
    C5, D5, E5, G5, A5,
    C6, D6, E6, G6, A6,
    C7, D7, E7, G7, A7,
};
// clang-format on

/// The note `steps` steps of the scale higher. The result must not pass A7.
constexpr Note Above(Note note, int steps) {
    return static_cast<Note>(note + steps);
}

inline double Hertz(Note note) {
    constexpr double C3_HERTZ = 130.8128;
    constexpr double SEMITONES_PER_OCTAVE = 12;
    constexpr std::array SEMITONES{0, 2, 4, 7, 9};
    const int octave = note / (C4 - C3);
    return C3_HERTZ * std::exp2(octave + SEMITONES[note % SEMITONES.size()] / SEMITONES_PER_OCTAVE);
}

}  // namespace sounds
