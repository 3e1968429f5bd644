/*
 * Connects an SDL window to an engine in both directions. `DeliverEvents` drains SDL's queue and
 * turns mouse, wheel, Escape and window events into engine input, quitting and background changes.
 * `Present` asks the display for changes and draws only when there are some or when `exposed` says
 * that the window's content must be renewed. `pressingDevice` remembers which pointer holds the
 * one press at a time, so a press and its release stay paired. Drawing measures in output pixels,
 * pointer events in window units.
 */
#include "platform/desktop/window.h"

#include <utility>

#include "engine/engine.h"
#include "engine/host/resources.h"
#include "platform/desktop/letterbox.h"

namespace {

constexpr const char* TITLE = "Rimfall";
constexpr const char* ICON_PATH = "Images/art/app_icon.svg";
constexpr int ICON_SIZE = 128;
/// Of the desktop's free area; the rest is left for the title bar and the frame.
constexpr int DESKTOP_PERCENT = 90;
constexpr SDL_Rect UNKNOWN_DESKTOP{0, 0, 1280, 800};
constexpr SDL_Point SMALLEST_WINDOW{180, 320};

SdlPointer<SDL_Window> OpenFittingWindow(Vec2 screenPixels) {
    SDL_Rect desktop{};
    // A failed query may leave no usable size, so a fixed one stands in: 1280 x 800 gives 1152 x
    // 720 as the most the window may take.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = UNKNOWN_DESKTOP;
    const SDL_Rect fit =
        Letterbox(screenPixels, {desktop.w * DESKTOP_PERCENT / 100, desktop.h * DESKTOP_PERCENT / 100});
    auto window = MakeWindow(TITLE, fit.w, fit.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    return window;
}

}  // namespace

// Members are built in the order of their declaration, not of this list: SDL's video starts before
// the window opens, and the renderer needs the window. Destruction runs the other way round.
Window::Window(const Resources& resources, Vec2 screenPixels)
    : rasterizer(resources),
      window(OpenFittingWindow(screenPixels)),
      renderer(*window, SDL_RENDERER_PRESENTVSYNC),
      display(resources, rasterizer, renderer) {
    // Nothing is typed here, and an input method could swallow Escape.
    SDL_StopTextInput();
    SetIcon(resources);
    display.StartSmall();
}

void Window::SetIcon(const Resources& resources) {
    auto icon = rasterizer.RasterizeSvg(resources.Read(ICON_PATH).value_or(""), ICON_SIZE, ICON_SIZE);
    // A picture that could not be rasterized leaves the window's icon as it was.
    if (icon) SDL_SetWindowIcon(window.get(), ViewAsSurface(*icon).get());
}

bool Window::Present(Engine& engine) {
    // Leaves before `exposed` is cleared, so a redraw asked for in the background still happens on
    // the return.
    if (engine.IsInBackground()) return false;
    SDL_Point output{};
    // With high-DPI output this can be larger than the window size that `PictureArea` uses, so the
    // two areas must not be exchanged.
    SDL_GetRendererOutputSize(renderer.Sdl(), &output.x, &output.y);
    const SDL_Rect area = Letterbox(engine.Host().screenPixels, output);
    const bool changed = display.Update(engine, {static_cast<float>(area.w), static_cast<float>(area.h)});
    // The exchange stands first so that it runs whatever `changed` is; the other way round, the
    // flag could outlive the drawing that answers it.
    if (!std::exchange(exposed, false) && !changed) return false;

    renderer.Draw(display.List(), area);
    SDL_RenderPresent(renderer.Sdl());
    return true;
}

void Window::DeliverEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        OnEvent(event, engine);
    }
}

void Window::OnEvent(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == SDL_GetWindowID(window.get())) OnWindowEvent(event.window, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) OnButton(event.button, engine);
            break;
        case SDL_MOUSEMOTION:
            // Without a press the optional is empty and equals no device, so hovering is dropped
            // along with the motion of other devices.
            if (pressingDevice != event.motion.which) break;
            engine.GetInput().PointerMove(ToWorld({event.motion.x, event.motion.y}, engine));
            break;
        case SDL_MOUSEWHEEL:
            OnWheel(event.wheel, engine);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first counts as a press of Back.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) engine.GetInput().PressBack();
            break;
        // SDL's textures are lost with the device. They are dropped and the display is
        // invalidated, and `exposed` forces a drawing even if the scene stands still.
        case SDL_RENDER_DEVICE_RESET:
            renderer.DropTextures();
            display.Invalidate();
            exposed = true;
            break;
        default:
            break;
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The engine cancels a press when it pauses.
            pressingDevice.reset();
            engine.SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine.SetInBackground(false);
            exposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release will go to another window.
            Release(engine);
            break;
        default:
            break;
    }
}

void Window::OnButton(const SDL_MouseButtonEvent& event, Engine& engine) {
    const SDL_Point point{event.x, event.y};
    if (event.type == SDL_MOUSEBUTTONUP) {
        // Only the device that pressed can release, and it may do so outside the picture;
        // otherwise a drag that ends on a bar would leave the pointer down.
        if (pressingDevice == event.which) Release(engine);
        return;
    }
    const SDL_Rect picture = PictureArea(engine);
    // A press on the bars is ignored, and so is a second device while the first still holds.
    if (pressingDevice || !SDL_PointInRect(&point, &picture)) return;
    pressingDevice = event.which;
    engine.GetInput().PointerDown(ToWorld(point, engine));
}

void Window::OnWheel(const SDL_MouseWheelEvent& event, Engine& engine) {
    engine.GetInput().Wheel(ToWorld({event.mouseX, event.mouseY}, engine), event.preciseY);
}

void Window::Release(Engine& engine) {
    // Empties the holder while testing it, so a button release that follows a loss of focus sends
    // no second `PointerUp`.
    if (std::exchange(pressingDevice, std::nullopt)) engine.GetInput().PointerUp();
}

SDL_Rect Window::PictureArea(const Engine& engine) const {
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Letterbox(engine.Host().screenPixels, size);
}

Vec2 Window::ToWorld(SDL_Point point, const Engine& engine) const {
    return WindowToWorld(point, PictureArea(engine), engine.ViewSize());
}
