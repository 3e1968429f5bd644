#pragma once

#include <stdexcept>

/// The app has broken one of the promises that hold whatever a player does.
class AppFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
