#pragma once

/// How the placeholder adverts behave. All but `SHOW` are for unattended runs, and take consent as given.
enum class AdMode {
    /// Nothing ever loads, not even the banner.
    NONE,
    /// A full-screen advert closes by itself at once; a video gives its reward.
    REWARD,
    /// As `REWARD`, but a video gives nothing.
    SKIP,
    /// A full-screen advert loads, and then fails to show.
    FAIL,
    /// All is as a player sees it.
    SHOW,
};
