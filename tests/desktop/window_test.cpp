/*
 * Feeds SDL events to a real window under the dummy video driver and checks what the engine and
 * the scene make of them. Send puts an event through SDL's own queue, has the window deliver it
 * and runs a frame, and Pad notes what arrives. Positions are turned from window pixels into scene
 * units with the origin in the centre. The last test covers when Present draws.
 */
#include "platform/desktop/window.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;

class Pad : public TouchArea {
public:
    Pad() : TouchArea(FullScreen("Pad")) { SetUpdating(true); }

    std::vector<std::string> heard;

private:
    void Note(const char* what, Vec2 at) { heard.push_back(fmt::format("{} {} {}", what, at.x, at.y)); }
    void OnPointerDown(Vec2 at) override { Note("down", Rounded(at)); }
    void OnPointerMove(Vec2 at) override { Note("move", Rounded(at)); }
    void OnPointerUp(Vec2 /*at*/) override { heard.emplace_back("up"); }
    bool OnWheel(float notches) override {
        Note("wheel", {0, notches});
        return true;
    }
    // The back key is polled, not delivered as a call, so it is noted only when a frame runs.
    void OnUpdate() override {
        if (Engine::Current().GetInput().BackPressed()) heard.emplace_back("back");
    }
    static Vec2 Rounded(Vec2 at) { return {std::round(at.x), std::round(at.y)}; }
};

/// A window of 1000 by 960, which shows the screen at half size between bars of 230.
class WindowTest : public EngineFixture {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Created here and not as a plain member, because the driver hint has to be set first.
        window.emplace(resources, Canvas::DESIGN_SIZE);
        SDL_Event event;
        // Window events queued during creation carry the id that events made by the tests must
        // name.
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_WINDOWEVENT) windowId = event.window.windowID;
        }
        SDL_SetWindowSize(SDL_GetWindowFromID(windowId), 1000, 960);
        window->DeliverEvents(*engine);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window->DeliverEvents(*engine);
        RunFrames(1);
    }
    void SendWindow(Uint8 what) { Send({.window = {SDL_WINDOWEVENT, 0, windowId, what, 0, 0, 0, 0, 0}}); }
    void SendButton(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
        Send({.button = {type, 0, windowId, device, button, 0, 1, 0, x, y}});
    }
    void SendMotion(int x, int y) { Send({.motion = {SDL_MOUSEMOTION, 0, windowId, 0, 0, x, y, 0, 0}}); }
    void SendEscape(Uint8 repeat) {
        Send({.key = {SDL_KEYDOWN, 0, windowId, SDL_PRESSED, repeat, 0, 0, {{}, SDLK_ESCAPE, 0, 0}}});
    }

    std::optional<Window> window;
    Uint32 windowId = 0;
    Pad& pad = Scene().Add<Pad>();
};

TEST_F(WindowTest, OnePointerIsFollowedThroughTheBarsAndOutOfTheWindow) {
    SendButton(SDL_MOUSEBUTTONDOWN, 229, 400);
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 400, 0, SDL_BUTTON_RIGHT);
    SendMotion(500, 400);
    // The first pixel right of the bar. Pixel centres count, at two units a pixel: x = (230.5 -
    // 500) * 2 = -539 and y = (480 - 0.5) * 2 = 959.
    SendButton(SDL_MOUSEBUTTONDOWN, 230, 0);
    // SDL marks mouse events made from touches with this id. While the mouse is held, such a
    // second pointer neither starts a press nor ends the first.
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_TOUCH_MOUSEID);
    SendButton(SDL_MOUSEBUTTONUP, 500, 400, SDL_TOUCH_MOUSEID);
    SendMotion(1100, 959);
    SendButton(SDL_MOUSEBUTTONUP, 1100, 959);
    EXPECT_THAT(pad.heard, ElementsAre("down -539 959", "move 1201 -959", "up"));
}

TEST_F(WindowTest, APressEndsWhenTheWindowIsLeftOrMinimised) {
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 479);
    // No button release is sent, so the loss of focus itself must end the press; otherwise the pad
    // would stay pressed.
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 479);
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 479, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(pad.heard, ElementsAre("down 1 1", "up", "down 1 1", "up", "down 1 1"));
}

TEST_F(WindowTest, WheelEscapeAndCloseReachTheEngine) {
    Send({.wheel = {SDL_MOUSEWHEEL, 0, windowId, 0, 0, -2, 0, 0, -2, 500, 400}});
    SendEscape(0);
    // A repeat of 1 means that the key is being held, which must not count as a second back.
    SendEscape(1);
    EXPECT_THAT(pad.heard, ElementsAre("wheel 0 -2", "back"));
    EXPECT_FALSE(engine->QuitRequested());
    SendWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(WindowTest, DrawsOnlyWhatHasChangedOrBeenUncoveredAndNeverInTheBackground) {
    auto& box = Scene().Add<Image>({.size = {10, 10}});
    EXPECT_TRUE(window->Present(*engine));
    RunFrames(1);
    EXPECT_FALSE(window->Present(*engine));
    // Nothing in the scene has changed, but the uncovered window has to be painted again.
    SendWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(window->Present(*engine));
    box.SetScale(2);
    EXPECT_TRUE(window->Present(*engine));

    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The change is made while nothing is drawn, and must show once the window is restored.
    box.SetScale(3);
    EXPECT_FALSE(window->Present(*engine));
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(window->Present(*engine));
}

}  // namespace
