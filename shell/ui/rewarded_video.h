#pragma once

#include "engine/core/handle.h"
#include "shell/core/rewarded_callback.h"

/// The toast of a video button without a video.
inline constexpr const char* ADS_NOT_READY = "Ads not ready...";

/// Shows a rewarded video that reports to `callback`. False, and nothing happens, when none is ready.
bool TryShowRewardedAd(const Handle<IRewardedCallback>& callback);
