#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// Uniform draws that are the same for a seed with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to, but not including, `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Real(float low, float high);

    /// An element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Index(list.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (std::size_t count = list.size(); count > 1; --count) {
            std::swap(list[count - 1], list[Index(count)]);
        }
    }

private:
    std::uint64_t Next();
    std::size_t Index(std::size_t count) { return Next() % count; }

    std::uint64_t state;
};

/// The running app's generator, for draws that decide the game.
Random& GameRandom();
/// A generator for looks alone, so that adding an effect never changes a seeded game.
Random& EffectRandom();
