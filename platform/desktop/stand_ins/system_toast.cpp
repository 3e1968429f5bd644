/*
 * Shows a short message on the engine's overlay and removes it after a countdown. `Show` swaps out
 * any earlier toast, the constructor builds the new one to fit its text, and `OnUpdate` then runs
 * its life frame by frame on unscaled time, so the game's time scale doesn't stretch it.
 */
#include "platform/desktop/stand_ins/system_toast.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/desktop/stand_ins/look.h"

using namespace StandInLook;

namespace {

constexpr const char* NODE_NAME = "SystemToast";
constexpr float SHOW_SECONDS = 2;
constexpr float FADE_SECONDS = 0.25F;
constexpr float HEIGHT_ABOVE_BOTTOM = 290;
constexpr float LINE_HEIGHT = 54;
constexpr float PADDING = 26;
constexpr float TEXT_SIZE = 40;
constexpr Rgba PAPER = Rgba::FromHex(0xE8EAFB);

}  // namespace

void SystemToast::Show(const std::string& text) {
    Node& overlay = Engine::Current().Overlay();
    if (Node* previous = overlay.Find(NODE_NAME)) previous->Destroy();
    overlay.Add<SystemToast>(text);
}

SystemToast::SystemToast(const std::string& text)
    : Node({NODE_NAME, {0, HEIGHT_ABOVE_BOTTOM}, {}, Anchor::BOTTOM}), secondsLeft(SHOW_SECONDS) {
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    const Vec2 size{CONTENT_WIDTH, lines * LINE_HEIGHT + 2 * PADDING};
    // Half the height of a one-line toast: 54 + 2 * 26 = 106 high, corner 53, so its ends are
    // fully round. Two lines give 160 with the same corner.
    const float corner = LINE_HEIGHT / 2 + PADDING;
    // The darker rim keeps the pale toast apart from a pale scene.
    constexpr float RIM = 3;
    AddRounded(*this, {"Rim", {}, size + Vec2{RIM, RIM} * 2}, QUIET, corner + RIM);
    AddRounded(*this, {"Paper", {}, size}, PAPER, corner);
    Add<Label>({"Text", {}, size - Vec2{2 * PADDING, PADDING}}, text, TEXT_SIZE, GROUND);
    SetUpdating(true);
}

void SystemToast::OnUpdate() {
    secondsLeft -= Engine::Current().UnscaledDeltaTime();
    if (secondsLeft <= 0) {
        Destroy();
        return;
    }
    // Stays at 1 until the last quarter second; with 0.125 seconds left it is 0.5.
    SetOpacity(std::min(1.0F, secondsLeft / FADE_SECONDS));
    if (SiblingIndex() != Parent()->ChildCount() - 1) BringToFront();
}
