#include "platform/desktop/sdl.h"

#include <fmt/core.h>

#include "platform/desktop/desktop_error.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// The OpenGL libraries leak as they are unloaded, and by then no suppression can name them.
constexpr const char* OFFSCREEN_DRIVERS = "dummy";
#else
constexpr const char* OFFSCREEN_DRIVERS = "offscreen,dummy";
#endif

/// Left to itself, SDL would settle for a driver that shows nothing when there is no display.
const char* DriversFor(SdlVideo::Output output) {
    if (output == SdlVideo::Output::OFFSCREEN) return OFFSCREEN_DRIVERS;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

}  // namespace

void ThrowSdlError(std::string_view what) {
    throw DesktopError(fmt::format("{} ({})", what, SDL_GetError()));
}

SdlVideo::SdlVideo(Output output) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversFor(output));
    // SDL's handlers would swallow a signal whenever nobody reads its events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would compile a dozen shaders, most of them for video, and tinted textures need none.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlPointer<SDL_Window> MakeWindow(const char* title, int width, int height, Uint32 flags) {
    const auto create = [&](Uint32 allFlags) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                allFlags);
    };
    // Asking for OpenGL at once saves the renderer from making the window a second time.
    SDL_Window* window = create(flags | SDL_WINDOW_OPENGL);
    return Own(window ? window : create(flags), "cannot open a window");
}

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap = BlankBitmap(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), Pitch(bitmap));
    return bitmap;
}

SdlPointer<SDL_Surface> ViewAsSurface(Bitmap& bitmap) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                  SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), Pitch(bitmap),
                                                  SDL_PIXELFORMAT_RGBA32),
               "cannot make a surface");
}

Bitmap BlankBitmap(int width, int height, Pixel fill) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, fill)};
}
