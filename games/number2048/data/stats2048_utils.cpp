/*
 * Answers which quest of a kind is current and which are completed. The completed ids live in one
 * list in the app's state, which is filled from the store on first use and reached through
 * `CompletedQuests`. Finding the current quest relies on the table listing each kind's ids in
 * rising order.
 */
#include "games/number2048/data/stats2048_utils.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_state.h"
#include "games/number2048/data/data_drop2048_utils.h"
#include "shell/core/stored_values.h"

namespace Stats2048Utils {
namespace {

constexpr int IDS_PER_KIND = 1000;
constexpr Stats2048Info NO_SUCH_QUEST{0, 0, "No such quest", "", 10000, 0};

struct QuestState {
    bool inited = false;
    std::vector<int> completedQuests;
};

std::vector<int>& CompletedQuests() {
    InitQuestData();
    return AppState<QuestState>().completedQuests;
}

}  // namespace

void InitQuestData() {
    auto& state = AppState<QuestState>();
    // Marks the list as loaded in the same step as the test, so a later call can't replace the
    // list in memory.
    if (std::exchange(state.inited, true)) return;
    state.completedQuests = Stored::ReadList(KEY_COMPLETED_QUESTS, Stored::ANY_INT);
}

std::vector<int> GetStatsTypes() {
    std::vector<int> kinds;
    for (const Stats2048Info& quest : QUESTS_INFO) {
        // Adds a kind at its first appearance only, which gives 1, then 2.
        if (std::ranges::count(kinds, quest.powerNeed) == 0) kinds.push_back(quest.powerNeed);
    }
    return kinds;
}

Stats2048Info GetQuest(int questID) {
    const auto* found = std::ranges::find(QUESTS_INFO, questID, &Stats2048Info::aid);
    return found == QUESTS_INFO.end() ? NO_SUCH_QUEST : *found;
}

Stats2048Info GetCurrentQuest(int powerNeed) {
    int lastCompleted = 0;
    for (const int id : CompletedQuests()) {
        // The kind is read from the id: 1003 / 1000 is 1. The highest completed id decides, so
        // with 1001 and 1003 completed the current quest is 1004, and 1002 is passed over.
        if (id / IDS_PER_KIND == powerNeed) lastCompleted = std::max(lastCompleted, id);
    }

    Stats2048Info current = NO_SUCH_QUEST;
    for (const Stats2048Info& quest : QUESTS_INFO) {
        if (quest.powerNeed != powerNeed) continue;
        // Assigned before the test, so that a kind with all its quests completed ends on its last
        // one, such as 2011. A kind that is not in the table keeps `NO_SUCH_QUEST`.
        current = quest;
        if (quest.aid > lastCompleted) break;
    }
    return current;
}

bool IsQuestComplete(int id) {
    return std::ranges::count(CompletedQuests(), id) > 0;
}

void OnQuestComplete(int id) {
    Stored::AppendIfAbsent(KEY_COMPLETED_QUESTS, CompletedQuests(), id);
}

int GetProgress(int power) {
    return DataDrop2048Utils::GetNumberMergeCount(power);
}

}  // namespace Stats2048Utils
