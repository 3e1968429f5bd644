#pragma once

#include <stdexcept>

/// A level, or its file, is damaged or cannot be read or written. The message says which, and why.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
