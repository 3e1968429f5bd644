#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "shell/core/rewarded_callback.h"

/// Writes down what it hears of a video, and of the app's pauses, in a list that outlives it.
class RewardListener : public Node, public IRewardedCallback {
public:
    explicit RewardListener(std::vector<std::string>& heard) : heard(heard) {}

    void OnAdClosed() override { heard.emplace_back("closed"); }
    void OnAdComplete() override { heard.emplace_back("reward"); }

protected:
    void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& heard;
};
