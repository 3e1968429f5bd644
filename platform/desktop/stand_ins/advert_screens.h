#pragma once

#include <functional>
#include <string>

#include "platform/desktop/stand_ins/covering_screen.h"

class Image;
class Label;

/// Stands for an interstitial or app-open advert. A tap anywhere closes it.
class AdvertCard : public CoveringScreen {
public:
    AdvertCard(const std::string& title, std::function<void()> onClosed);
};

/// Stands for a rewarded video. It ends by itself after five seconds on the screen, unless the
/// player closes it first.
class VideoCard : public CoveringScreen {
public:
    VideoCard(std::function<void()> onWatched, std::function<void()> onClosedEarly);

protected:
    void OnUpdate() override;

private:
    void ShowProgress();

    std::function<void()> onWatched;
    Handle<Image> progressBar;
    Handle<Label> countDown;
    float watchedSeconds = 0;
};
