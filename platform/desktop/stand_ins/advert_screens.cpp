/*
 * Draws the two placeholder adverts as cards on a covering screen and decides how each ends.
 * Closing goes through `CoveringScreen::CloseWith`, which hands one outcome to the app and removes
 * the screen. A video keeps its own clock: each update adds to the watched time, redraws the bar
 * and the countdown, and ends with the reward outcome at five seconds.
 */
#include "platform/desktop/stand_ins/advert_screens.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/engine.h"
#include "platform/desktop/stand_ins/look.h"

using namespace StandInLook;

namespace {

constexpr float VIDEO_SECONDS = 5;
constexpr float PICTURE_HEIGHT = 480;
constexpr float PICTURE_END = HEADER_HEIGHT + PICTURE_HEIGHT;

void AddPicture(Node& card, const std::string& icon, const std::string& caption) {
    Image& well = AddRounded(card, Row("Picture", HEADER_HEIGHT, PICTURE_HEIGHT), WELL, 40);
    well.Add<Image>({"Icon", {0, 45}, {200, 200}}, icon, TOOL);
    well.Add<Label>({"Caption", {0, -130}, {CONTENT_WIDTH, 60}}, caption, SMALL_TEXT, SECOND_TEXT);
}

}  // namespace

AdvertCard::AdvertCard(const std::string& title, std::function<void()> onClosed)
    : CoveringScreen("AdvertCard", std::move(onClosed)) {
    Add<Button>(FullScreen("OnClickAnywhere"), [this] { OnClickClose(); });
    Node& card = AddCard(*this, title, PICTURE_END + 170);
    AddPicture(card, "Images/icons/eye", "On a phone, an advert appears here");
    AddParagraph(card, Row("Hint", PICTURE_END + 45, 70), "Tap anywhere to go on");
    AddCloseButton(card, [this] { OnClickClose(); });
}

// The early-close report goes to the base class, so the close button and the back key both lead to
// it; `onWatched` is kept here for `OnUpdate` alone.
VideoCard::VideoCard(std::function<void()> onWatched, std::function<void()> onClosedEarly)
    : CoveringScreen("VideoCard", std::move(onClosedEarly)), onWatched(std::move(onWatched)) {
    constexpr float BAR_HEIGHT = 28;
    Node& card = AddCard(*this, "Video advert", PICTURE_END + 300);
    AddPicture(card, "Images/icons/video", "On a phone, a video plays here");
    Image& track = AddRounded(card, Row("Track", PICTURE_END + 45, BAR_HEIGHT), WELL, BAR_HEIGHT / 2);
    progressBar = AddRounded(track, {"progressBar", {}, track.Size()}, GO, BAR_HEIGHT / 2);
    countDown = card.Add<Label>(Row("countDown", PICTURE_END + 110, 70), "", BODY_TEXT);
    card.Add<Label>(Row("Hint", PICTURE_END + 190, 50), "Closing early gives no reward", SMALL_TEXT,
                    SECOND_TEXT);
    AddCloseButton(card, [this] { OnClickClose(); });
    ShowProgress();
}

void VideoCard::OnUpdate() {
    const Engine& engine = Engine::Current();
    // Time in the background does not count towards the reward.
    if (!engine.IsInBackground()) watchedSeconds += engine.UnscaledDeltaTime();
    ShowProgress();
    // The base update still runs after this and may see the back key in the same frame;
    // `CloseWith` then finds the screen no longer alive and ignores it, so only one outcome is
    // reported.
    if (watchedSeconds + TIME_SLACK >= VIDEO_SECONDS) CloseWith(onWatched);
    CoveringScreen::OnUpdate();
}

void VideoCard::ShowProgress() {
    progressBar->SetFill(watchedSeconds / VIDEO_SECONDS);
    // Rounding up shows 5 at the start, 4 after 1.2 seconds (3.8 left), and 1 until the time is
    // up.
    countDown->SetText(
        fmt::format("Reward in {} s", static_cast<int>(std::ceil(VIDEO_SECONDS - watchedSeconds))));
}
