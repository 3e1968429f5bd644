/*
 * Plays the app at random for a given seed and number of frames, then prints how often each thing
 * was reached. A fault ends the run with its seed and frame, which are what is needed to repeat
 * it. The exit code is 0 without a fault, 1 with one and 2 for wrong arguments.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "shell/core/number_text.h"
#include "tests/whole_app/harness/random_player.h"

/// Lets the random player loose, and prints what it reached.
int main(int count, char** arguments) {
    const auto seed = count >= 3 ? ParseInt64(arguments[1]) : std::nullopt;
    const auto frames = count >= 3 ? ParseInt64(arguments[2]) : std::nullopt;
    if (!seed || !frames || count > 4) {
        fmt::print(stderr, "usage: rimfall-soak SEED FRAMES [PICTURE_OF_A_FAULT.png]\n");
        return 2;
    }

    Playtest app({.seed = static_cast<std::uint64_t>(*seed)});
    RandomPlayer player(app, static_cast<std::uint64_t>(*seed));
    try {
        player.Play(*frames);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "seed {}, frame {}: {}\n", *seed, player.Frames(), fault.what());
        // Without a running app `Shot` would throw out of this handler.
        if (count == 4 && app.IsRunning()) app.Shot(arguments[3]);
        return 1;
    }
    for (const auto& [what, times] : player.Reached()) {
        fmt::print("{:8} {}\n", times, what);
    }
    fmt::print("seed {}: {} frames without a fault\n", *seed, player.Frames());
    return 0;
}
