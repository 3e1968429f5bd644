#pragma once

#include <string>

#include "engine/engine.h"

struct Platform;

/// One launch of the app, and the owner of all its process-wide state: a new `App` on the same
/// store is a true relaunch. Its first frame opens the loading scene; destroying it is a quit.
class App {
public:
    /// With a `scene`, the loading scene leads straight into it, and its saved game is continued.
    App(const EngineHost& host, const Platform& platform, const std::string& scene = "");

    Engine& GetEngine() { return engine; }

private:
    Engine engine;
};
