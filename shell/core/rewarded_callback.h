#pragma once

/// What the advert service reports about one rewarded video. Hold it as a `Handle<IRewardedCallback>`.
class IRewardedCallback {
public:
    virtual ~IRewardedCallback() = default;

    /// The video has closed, with or without its reward, or has failed to show.
    virtual void OnAdClosed() = 0;
    /// The reward has been earned.
    virtual void OnAdComplete() = 0;
};
