#pragma once

#include <functional>

class Engine;
class QuitSignals;
class Window;

/// Runs the engine in the window, sixty frames a second, until it quits, the window is closed or a
/// signal comes. While nothing moves, frames are rarer, and an event brings the next at once.
/// `beforeFrame` is told how many real seconds have passed since the last frame.
void RunInRealTime(Engine& engine, Window& window, const QuitSignals& signals,
                   const std::function<void(double)>& beforeFrame = {});
