#pragma once

#include <string_view>

/// Ends the program over a broken contract: a fault in the code, never bad data or bad luck.
[[noreturn]] void Fail(std::string_view what);

/// Checks a contract, in every kind of build.
inline void Require(bool condition, std::string_view what) {
    if (!condition) Fail(what);
}
