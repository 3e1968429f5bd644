#pragma once

#include <memory>
#include <string>

#include "benchmarks/process/child_process.h"
#include "engine/core/geometry.h"
#include "tests/support/scratch_folder.h"

/// A full-HD X server of our own, on which one program at a time is watched and clicked. The
/// program's window must cover the centre of the screen.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// For a program's DISPLAY.
    const std::string& Name() const { return name; }

    /// Waits until the screen shows a picture, or none any more.
    void AwaitPicture(bool shown = true) const;
    Vec2 WindowSize() const;
    /// `place` runs from (0, 0) at the window's top left corner to (1, 1).
    void Click(Vec2 place) const;
    /// Takes the window off the screen, as minimising it does.
    void HideWindow() const;

private:
    /// Keeps Xlib out of this header: its `Window` and `Display` clash with ours.
    struct Connection;

    ScratchFolder folder;
    ChildProcess server;
    std::string name;
    std::unique_ptr<Connection> connection;
};
