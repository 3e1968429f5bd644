#pragma once

#include <string>
#include <vector>

class Playtest;

/// One scene, and what there is to see in it.
struct Stop {
    const char* scene;
    void (*enter)();
    /// Pressed in turn; a dialog that one opens is closed again.
    std::vector<std::string> buttons;
    /// Plays one game, or one level, to its end.
    void (*play)(Playtest&);
};

/// The hub, and the six games.
std::vector<Stop> TourStops();

/// A returning player's cold start, through the splash and the day's greeting.
void BeginTour(Playtest& app);
/// Goes there, opens and closes each dialog, plays, and comes back to the hub.
void Visit(Playtest& app, const Stop& stop);
