#pragma once

#include <stdexcept>

/// The machine lacks something that the app cannot do without. The text is one line for the player.
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
