#pragma once

#include <stdexcept>

/// A step of a playtest cannot be taken; the text says why. The playtest can go on.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
