#pragma once

#include <optional>

#include "engine/draw/display.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_rasterizer.h"

/// The app's window: shows an engine's screen between bars, and turns the desktop's events into a
/// phone's. It may outlive an engine and serve the next.
class Window {
public:
    /// Opens a window of the shape of `screenPixels`. Throws a `DesktopError` without a display.
    Window(const Resources& resources, Vec2 screenPixels);

    /// Hands all waiting events to the engine. Closing the window asks it to quit.
    void DeliverEvents(Engine& engine);
    /// Draws, unless the window already shows this picture or the app is in the background.
    /// Returns whether it drew.
    bool Present(Engine& engine);

private:
    void SetIcon(const Resources& resources);
    void OnEvent(const SDL_Event& event, Engine& engine);
    void OnWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void OnButton(const SDL_MouseButtonEvent& event, Engine& engine);
    void OnWheel(const SDL_MouseWheelEvent& event, Engine& engine);
    void Release(Engine& engine);
    /// Where the picture lies, in the units of pointer events.
    SDL_Rect PictureArea(const Engine& engine) const;
    Vec2 ToWorld(SDL_Point point, const Engine& engine) const;

    SdlRasterizer rasterizer;
    SdlVideo video{SdlVideo::Output::DISPLAY};
    SdlPointer<SDL_Window> window;
    Renderer renderer;
    Display display;
    /// The mouse, or SDL's stand-in for the first finger, while it holds the press.
    std::optional<Uint32> pressingDevice;
    bool exposed = true;
};
