/*
 * Sets up a playtest from the arguments and lets `Serve` run it over standard input and output,
 * while the log and errors go to standard error.
 */
#include <cstdlib>
#include <iostream>

#include "tools/playtest/playtest.h"
#include "tools/playtest/protocol.h"

int main(int argc, char** argv) {
    try {
        PlaytestOptions options = ParseOptions({argv + 1, argv + argc});
        options.echoLog = true;
        Playtest playtest(options);
        return Serve(playtest, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const PlaytestError& error) {
        // Only a `PlaytestError` brings the usage line with it; other exceptions print their
        // message alone.
        std::cerr << "rimfall-playtest: " << error.what()
                  << "\nusage: rimfall-playtest [--data DIR] [--seed N] [--screen WxH] [--window]\n";
    } catch (const std::exception& error) {
        std::cerr << "rimfall-playtest: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
