#pragma once

#include <string>

#include "games/block1010/rules/quest_progress.h"
#include "shell/core/game_config.h"

/// The player's stored progress, with the games ended under the id `gameName`.
QuestProgress ReadQuestProgress(const std::string& gameName);

/// The shape quests over the player's data. `Game::GAME_NAME` is the id whose ended games count.
template <class Game>
class ShapeQuests {
public:
    static int GetQuestCount() { return static_cast<int>(Shape1010Utils::SHAPE_COLLECTION.size()); }
    static int GetQuestCollectedCount() { return static_cast<int>(Progress().collectedGroups.size()); }
    /// The collected quests count too.
    static int GetQuestCompleteCount() { return Progress().CompleteCount(); }
    /// The number on the quest badges, which show only above 0.
    static int GetQuestReadyCount() { return GetQuestCompleteCount() - GetQuestCollectedCount(); }

    static bool IsQuestComplete(const UnlockCondition& cond) { return Progress().IsComplete(cond); }
    static int GetQuestProgressCount(UnlockType condType) { return Progress().CountOf(condType); }
    static int GetQuestProgressCount(const UnlockCondition& cond) {
        return GetQuestProgressCount(cond.conditionID);
    }
    static std::string GetQuestDesc(const UnlockCondition& cond) { return DescribeQuest(cond); }

    // The group of an uncollected quest that an event has completed, or -1.

    /// Only a quest that needs exactly today's number of days.
    static int GetCompletedQuestAfterLogin() {
        const QuestProgress progress = Progress();
        return progress.FirstUncollected(UnlockType::LOGIN_DAYS, progress.loginDays - 1, progress.loginDays);
    }
    static int GetCompletedQuestAfterBestScore(int prevBest, int newBest) {
        return Progress().FirstUncollected(UnlockType::GET_SCORE, prevBest, newBest);
    }
    static int GetCompletedQustAfterGamePlayed() { return FirstReady(UnlockType::PLAY_TIMES); }
    static int GetCompletedQuestAfterHammerUse() { return FirstReady(UnlockType::USE_HAMMER); }

private:
    static QuestProgress Progress() { return ReadQuestProgress(Game::GAME_NAME); }
    static int FirstReady(UnlockType type) {
        const QuestProgress progress = Progress();
        return progress.FirstUncollected(type, 0, progress.CountOf(type));
    }
};

struct Quest1010Utils : ShapeQuests<Quest1010Utils> {
    static constexpr const char* GAME_NAME = GameConfig::GAME_1010;
};
