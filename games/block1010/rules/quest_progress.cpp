/*
 * Measures a player's counters against the quest table and words each quest for display. CountOf
 * picks the counter that belongs to a quest's type; IsComplete compares it with the amount needed,
 * and the counting of complete quests builds on that. FirstUncollected looks at the amounts needed
 * and at what is collected, not at the counters.
 */
#include "games/block1010/rules/quest_progress.h"

#include <algorithm>

#include <fmt/core.h>

int QuestProgress::CountOf(UnlockType type) const {
    switch (type) {
        case UnlockType::WATCH_VIDEO:
            return videosWatched;
        case UnlockType::LOGIN_DAYS:
            return loginDays;
        case UnlockType::GET_SCORE:
            return bestScore;
        case UnlockType::USE_HAMMER:
            return hammersUsed;
        case UnlockType::PLAY_TIMES:
            return gamesEnded;
        case UnlockType::FIRST_PLAY:
            return gamesStarted;
        // Compared with the price, so such a quest is complete as soon as the coins suffice.
        case UnlockType::STAR_BUY:
            return coins;
    }
    // Reached only by a value that is none of the enumerators; it counts as no progress.
    return 0;
}

bool QuestProgress::IsCollected(const UnlockCondition& quest) const {
    return std::ranges::count(collectedGroups, quest.shapeGid) > 0;
}

bool QuestProgress::IsComplete(const UnlockCondition& quest) const {
    // A collected quest stays complete even when its counter is below the need, as when coins have
    // since been spent.
    return IsCollected(quest) || CountOf(quest.conditionID) >= quest.valueNeed;
}

// Takes in collected quests as well as those waiting to be collected.
int QuestProgress::CompleteCount() const {
    return static_cast<int>(
        std::ranges::count_if(Shape1010Utils::SHAPE_COLLECTION,
                              [this](const UnlockCondition& quest) { return IsComplete(quest); }));
}

int QuestProgress::FirstUncollected(UnlockType type, int above, int upTo) const {
    for (const UnlockCondition& quest : Shape1010Utils::SHAPE_COLLECTION) {
        // The lower end is left out, so a rise from 2 to 3 and then from 3 to 5 meets no quest
        // twice. For `LOGIN_DAYS` from 2 to 5, the needs 3, 4 and 5 qualify, and group 1500 comes
        // first unless it is collected.
        const bool inRange = quest.valueNeed > above && quest.valueNeed <= upTo;
        if (quest.conditionID == type && inRange && !IsCollected(quest)) return quest.shapeGid;
    }
    return NO_QUEST;
}

std::string DescribeQuest(const UnlockCondition& quest) {
    switch (quest.conditionID) {
        case UnlockType::WATCH_VIDEO:
            return fmt::format("WATCH AD ×{0}", quest.valueNeed);
        case UnlockType::LOGIN_DAYS:
            return fmt::format("LOGIN FOR {0} DAYS", quest.valueNeed);
        case UnlockType::GET_SCORE:
            return fmt::format("GET {0} POINTS", quest.valueNeed);
        case UnlockType::USE_HAMMER:
            return fmt::format("USE HAMMER {0} TIMES", quest.valueNeed);
        case UnlockType::PLAY_TIMES:
            return fmt::format("PLAY GAME {0} TIMES", quest.valueNeed);
        // Leaves out the number; the table's only quest of this type needs 1.
        case UnlockType::FIRST_PLAY:
            return "PLAY ONCE";
        case UnlockType::STAR_BUY:
            return fmt::format("USE {0}×STAR", quest.valueNeed);
    }
    return "";
}
