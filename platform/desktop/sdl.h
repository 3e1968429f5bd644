#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/draw/backend.h"

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws a `DesktopError` that gives `what` went wrong, and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Takes over what SDL has just made, or throws `what` if it has made nothing.
template <class T>
SdlPointer<T> Own(T* made, std::string_view what) {
    if (!made) ThrowSdlError(what);
    return SdlPointer<T>(made);
}

/// Keeps SDL's video running. While one exists, further ones share its driver.
class SdlVideo {
public:
    enum class Output { DISPLAY, OFFSCREEN };

    explicit SdlVideo(Output output);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

/// A window for OpenGL where there is any, else one for the software renderer.
SdlPointer<SDL_Window> MakeWindow(const char* title, int width, int height, Uint32 flags);

Bitmap ToBitmap(SDL_Surface& surface);
/// A surface over the bitmap's own pixels.
SdlPointer<SDL_Surface> ViewAsSurface(Bitmap& bitmap);

inline int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}
Bitmap BlankBitmap(int width, int height, Pixel fill = {});
