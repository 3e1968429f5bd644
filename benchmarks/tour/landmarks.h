#pragma once

#include <map>
#include <string>
#include <vector>

#include "benchmarks/tour/tour.h"

/// The frames of a visit that are worth timing, counted from the launch.
struct Landmarks {
    /// The stop's frame with the most triangles.
    int busiest = 0;
    /// Those in which its scene appears. Each follows a frame of the loading scene.
    std::vector<int> arrivals;
    /// Those in which a dialog appears there, with its name.
    std::map<int, std::string> dialogs;
    int triangles = 0;
    /// The most in any frame.
    int drawCalls = 0;
};

/// Makes the visit once, straight after a cold start. Every further such visit has the same frames.
Landmarks FindLandmarks(const Stop& stop);
