#pragma once

#include <string>
#include <vector>

#include "games/block1010/rules/quest_table.h"

/// What a player has done, as far as the quests count it.
struct QuestProgress {
    static constexpr int NO_QUEST = -1;

    int videosWatched = 0;
    int loginDays = 0;
    int bestScore = 0;
    int hammersUsed = 0;
    int gamesEnded = 0;
    int gamesStarted = 0;
    int coins = 0;
    std::vector<int> collectedGroups{};

    int CountOf(UnlockType type) const;
    bool IsCollected(const UnlockCondition& quest) const;
    /// Collected, or ready to be.
    bool IsComplete(const UnlockCondition& quest) const;
    int CompleteCount() const;

    /// The group of the first quest of `type` that is not collected and needs more than `above` and
    /// at most `upTo`; `NO_QUEST` without one.
    int FirstUncollected(UnlockType type, int above, int upTo) const;
};

/// The quest's text, such as "GET 5000 POINTS".
std::string DescribeQuest(const UnlockCondition& quest);
