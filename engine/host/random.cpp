/*
 * Mixes a 64-bit counter into evenly spread bits and maps them to integers and reals. Each draw
 * moves the counter, so adding or reordering draws changes the later ones.
 */
#include "engine/host/random.h"

#include "engine/engine.h"

// A counter with a well-mixed output: tiny, fast, and good for every seed, 0 included.
std::uint64_t Random::Next() {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracts in 64 bits, since -2000000000 to 2000000000 spans more than an int holds.
    const auto count = static_cast<std::size_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Index(count)));
}

float Random::Real(float low, float high) {
    constexpr std::size_t STEPS = 1U << 24U;
    return low + (high - low) * static_cast<float>(Index(STEPS)) / STEPS;
}

Random& GameRandom() {
    return Engine::Current().Host().random;
}

Random& EffectRandom() {
    struct State {
        Random random{0};
    };
    return AppState<State>().random;
}
