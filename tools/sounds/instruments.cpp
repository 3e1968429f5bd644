/*
 * Builds each instrument as a sum of simple signals, and tunes out of instruments. The pitched
 * ones pass a table of partials to Tone, which adds one sine for each; the others shape sines and
 * noise directly. Phrase, Climb and Pour place whole notes in time by giving Add a start in
 * seconds. Nothing is kept between calls, so the same arguments give the same signal.
 */
#include "tools/sounds/instruments.h"

#include <cmath>
#include <random>

namespace sounds {
namespace {

/// Overtones above this are left out: they would make the high notes shrill.
constexpr double HIGHEST_PARTIAL_HERTZ = 9000;

struct Partial {
    double ratio;  ///< Of the note's frequency.
    double gain;
    double life;  ///< Share of the note's length.
};

// Partials are written as {ratio, gain, life}. A Marimba note of 0.3 seconds has partials of 0.3,
// 0.18 and 0.09 seconds, so its overtones die away first and the fundamental is left.
Signal Tone(Note note, Envelope envelope, std::initializer_list<Partial> partials) {
    Signal tone;
    for (const Partial& partial : partials) {
        const double hertz = Hertz(note) * partial.ratio;
        // For a note of 5000 hertz the partial at ratio 2 would be at 10000, so it is dropped,
        // while ratio 1 still sounds.
        if (hertz > HIGHEST_PARTIAL_HERTZ) continue;
        Envelope shortened = envelope;
        shortened.seconds *= partial.life;
        Add(tone, {Sine({hertz}, shortened), partial.gain});
    }
    return tone;
}

}  // namespace

Signal Marimba(Note note, double seconds) {
    return Tone(note, {seconds}, {{1, 1, 1}, {2, 0.12, 0.6}, {4, 0.25, 0.3}});
}

Signal Bell(Note note, double seconds) {
    // The second partial is a little out of tune with the first, which makes the note shimmer.
    return Tone(note, {seconds},
                {{1, 1, 1}, {1.004, 0.25, 1}, {2, 0.3, 0.7}, {3, 0.12, 0.45}, {4.2, 0.06, 0.2}});
}

Signal Glass(Note note, double seconds) {
    return Tone(note, {seconds, 0.002}, {{1, 1, 1}, {2.32, 0.3, 0.5}, {4.25, 0.12, 0.25}});
}

Signal Harp(Note note, double seconds) {
    return Tone(note, {seconds, 0.005},
                {{1, 1, 1}, {2, 0.45, 0.75}, {3, 0.22, 0.5}, {4, 0.1, 0.35}, {5, 0.05, 0.25}});
}

Signal Horn(Note note, double seconds) {
    return Tone(note, {seconds, 0.02, 16},
                {{1, 1, 1}, {2, 0.4, 1}, {3, 0.22, 0.9}, {4, 0.08, 0.8}, {5, 0.03, 0.7}});
}

Signal WoodBlock(Note note, double seconds) {
    return Mix({{Tone(note, {seconds, 0.0015}, {{1, 1, 1}, {2.57, 0.35, 0.45}})},
                {Noise({Hertz(note) * 3}, 1, {0.02, 0.001}), 0.2}});
}

Signal Bubble(Note note, double seconds) {
    return Sine({Hertz(note) * 0.55, Hertz(note), 0.025}, {seconds, 0.01, 26});
}

Signal Thump(Note note, double seconds) {
    // The octave carries the sound on a phone's speaker, which has no bass.
    const double hertz = Hertz(note);
    // For a note of 100 hertz the main sine falls from 200 to 100, and the quieter, shorter one
    // from 400 to 200.
    return Mix({{Sine({hertz * 2, hertz, 0.018}, {seconds})},
                {Sine({hertz * 4, hertz * 2, 0.018}, {seconds * 0.7}), 0.45}});
}

Signal Whoosh(double fromHertz, double toHertz, double seconds) {
    return Noise({fromHertz, toHertz, seconds * 1.5}, 1.5, {seconds, seconds * 0.35, 18});
}

Signal Pour(Note from, Note to, double seconds) {
    constexpr double BUBBLE_SECONDS = 0.09;
    constexpr double SHORTEST_GAP = 0.022;
    constexpr double GAP_SPREAD = 0.04;
    constexpr double PITCH_SPREAD_STEPS = 3;
    constexpr double QUIETEST_BUBBLE = 0.35;

    // Seeded from the target note, so the bubbles are the same at each run. A draw added or moved
    // in the loop changes all that follow.
    std::mt19937 random(static_cast<unsigned>(to));
    // From 0 to 1, both included. The standard fixes the output of mt19937 but not that of its
    // distributions, so dividing here keeps the result independent of the library.
    const auto draw = [&random] { return static_cast<double>(random()) / std::mt19937::max(); };
    Signal pour = Mix({{Noise({900, 2000, seconds * 2}, 1.2, {seconds, 0.08, 3}), 0.3}});
    // Bubbles start 0.022 to 0.062 seconds apart, and early enough to end within the pour: before
    // 0.63 for one of 0.72 seconds.
    for (double time = 0; time < seconds - BUBBLE_SECONDS; time += SHORTEST_GAP + GAP_SPREAD * draw()) {
        // With `to` 10 steps above `from`, a bubble at half time lies 5 to 8 steps up; near the
        // end it may pass `to` by up to 3.
        const double steps = (to - from) * time / seconds + PITCH_SPREAD_STEPS * draw();
        const double gain = std::lerp(QUIETEST_BUBBLE, 1.0, draw());
        Add(pour, {Bubble(Above(from, static_cast<int>(steps)), BUBBLE_SECONDS), gain, time});
    }
    return pour;
}

Signal Phrase(Instrument instrument, std::initializer_list<Note> notes, double gap, double seconds) {
    Signal phrase;
    double start = 0;
    for (const Note note : notes) {
        Add(phrase, {instrument(note, seconds), 1, start});
        start += gap;
    }
    return phrase;
}

Signal Climb(Instrument instrument, Note from, Note to, int count, double gap, double seconds) {
    Signal climb;
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing keeps the climb even in whole steps and makes the last note
        // exactly `to`: 4 notes over 10 steps land on 0, 3, 6 and 10. A count of 1 would divide by
        // zero.
        Add(climb, {instrument(Above(from, (to - from) * i / (count - 1)), seconds), 1, i * gap});
    }
    return climb;
}

}  // namespace sounds
