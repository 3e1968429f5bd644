/*
 * Runs an Xvfb server as a child process, and looks at and clicks the program on it through Xlib.
 * The empty screen is black, so a single pixel at the centre tells whether a picture shows. The
 * window is looked up at that same point for each request, so one display can serve many programs
 * in turn.
 */
#include "benchmarks/process/virtual_display.h"

#include <chrono>
#include <functional>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include "engine/core/require.h"

namespace {

using namespace std::chrono_literals;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
// Keeps the 24 bits of colour, the depth with which the server is started, and drops whatever a
// wider pixel holds above them.
constexpr unsigned long COLOR_BITS = 0xFFFFFF;

// Polls every half millisecond, which limits how late a change is noticed, and fails with
// `failure` after 30 seconds. A condition that already holds returns at once.
void Await(const std::function<bool()>& happened, const std::string& failure) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!happened()) {
        Require(std::chrono::steady_clock::now() < deadline, failure);
        std::this_thread::sleep_for(500us);
    }
}

}  // namespace

struct VirtualDisplay::Connection {
    Display* display;

    Window Root() const { return DefaultRootWindow(display); }

    Window WindowAtCentre() const {
        Window window = None;
        int ignored = 0;
        // From the root to the root, the coordinates stay as they are. The call is made for its
        // last result: the root's child window that contains the point, or None.
        XTranslateCoordinates(display, Root(), Root(), WIDTH / 2, HEIGHT / 2, &ignored, &ignored, &window);
        Require(window != None, "the program has no window");
        return window;
    }

    bool IsCentreBlack() const {
        XImage* image = XGetImage(display, Root(), WIDTH / 2, HEIGHT / 2, 1, 1, AllPlanes, ZPixmap);
        const bool isBlack = (XGetPixel(image, 0, 0) & COLOR_BITS) == 0;
        XDestroyImage(image);
        return isBlack;
    }
};

// The server picks a free display number and writes it to descriptor 3, which the shell has opened
// on the file passed as $0. The `exec` puts the server in the shell's place, so that ChildProcess
// signals the server itself. `-br` makes the empty screen black, on which IsCentreBlack relies,
// and `-noreset` keeps the server from resetting when its last client leaves.
VirtualDisplay::VirtualDisplay()
    : server({"sh", "-c",
              fmt::format("exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -br -nolisten tcp -noreset 3>\"$0\"",
                          WIDTH, HEIGHT),
              folder.Path() / "number"},
             {}, folder.Path() / "log") {
    // The newline is written after the number, so its presence means that the number is complete.
    // "7\n" then becomes the name ":7".
    Await([this] { return folder.Read("number").ends_with('\n'); }, "Xvfb did not start");
    name = fmt::format(":{}", std::stoi(folder.Read("number")));
    connection = std::make_unique<Connection>(Connection{XOpenDisplay(name.c_str())});
    Require(connection->display != nullptr, "cannot reach the virtual display");
}

// Runs before the members are destroyed, so the connection is closed while the server is still
// there.
VirtualDisplay::~VirtualDisplay() {
    XCloseDisplay(connection->display);
}

void VirtualDisplay::AwaitPicture(bool shown) const {
    Await([&] { return connection->IsCentreBlack() != shown; }, "the screen did not change");
}

Vec2 VirtualDisplay::WindowSize() const {
    XWindowAttributes window{};
    XGetWindowAttributes(connection->display, connection->WindowAtCentre(), &window);
    return {static_cast<float>(window.width), static_cast<float>(window.height)};
}

void VirtualDisplay::Click(Vec2 place) const {
    // In a window of 600 by 1000, the place (0.5, 0.25) is the pixel (300, 250).
    const Vec2 pixel = place * WindowSize();
    const Window window = connection->WindowAtCentre();
    // The place is conveyed by moving the pointer; the button events below leave their coordinates
    // at zero.
    XWarpPointer(connection->display, None, window, 0, 0, 0, 0, static_cast<int>(pixel.x),
                 static_cast<int>(pixel.y));
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.window = window;
        event.xbutton.button = Button1;
        XSendEvent(connection->display, window, False, NoEventMask, &event);
    }
    // Xlib buffers requests. This sends them and waits until the server has handled them.
    XSync(connection->display, False);
}

void VirtualDisplay::HideWindow() const {
    XUnmapWindow(connection->display, connection->WindowAtCentre());
    XSync(connection->display, False);
}
