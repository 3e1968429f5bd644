#pragma once

#include <cstdint>
#include <initializer_list>

class Playtest;

/// Plays the game on the screen to its game-over dialog, and returns the number of moves.
using PlayGame = int (*)(Playtest& app, std::uint64_t seed);

/// For any player that is made from the app and a seed, and that has a `PlayToTheEnd`.
template <class Player>
int PlayWith(Playtest& app, std::uint64_t seed) {
    return Player(app, seed).PlayToTheEnd();
}

/// A game to play whole, in the benchmark named "WholeGame/" followed by `name`.
struct WholeGameCase {
    const char* name;
    const char* scene;
    /// The id under which the game stores that its guide is done.
    const char* gameId;
};

/// Registers a benchmark of each game: whole games, from the launch to the game-over dialog, by pointer
/// and without drawing, timed in milliseconds a game. Game n has an app and a player of its own, both
/// with seed n, so that every run plays the same games. Reports:
///
///     x_real_time   seconds of play for each second that they took
///     moves         in the average game
///
/// Returns true, so that a program may register its games as it starts.
bool RegisterWholeGames(PlayGame play, std::initializer_list<WholeGameCase> games);
