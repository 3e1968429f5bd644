/*
 * Takes one snapshot of the stored counters, in which only the ended games are looked up by
 * `gameName`; the quest queries build a fresh one whenever they need it.
 */
#include "games/block1010/data/quest1010_utils.h"

#include "shell/core/user_data.h"

QuestProgress ReadQuestProgress(const std::string& gameName) {
    return {
        .videosWatched = UserData::GetWatchVideoCount(),
        .loginDays = UserData::GetTotalLoginDays(),
        .bestScore = UserData::GetBestScore(),
        .hammersUsed = UserData::GetHammerUseCount(),
        .gamesEnded = UserData::GetGameCompleteTime(gameName),
        .gamesStarted = UserData::GetPlayTimes(),
        .coins = UserData::GetCoinAmount(),
        .collectedGroups = UserData::GetUnlockedShapes(),
    };
}
