/*
 * Prints the message to standard error and aborts, so no destructors run.
 */
#include "engine/core/require.h"

#include <cstdlib>

#include <fmt/core.h>

void Fail(std::string_view what) {
    fmt::print(stderr, "internal error: {}\n", what);
    std::abort();
}
