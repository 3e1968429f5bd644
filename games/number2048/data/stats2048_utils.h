#pragma once

#include <array>
#include <string_view>
#include <vector>

struct Stats2048Info {
    /// The kind times 1000, plus the quest's number within its kind.
    int aid = 0;
    /// The quest's kind.
    int powerNeed = 0;
    /// A format with a place for `requireCount`.
    std::string_view name;
    std::string_view desc;
    int requireCount = 0;
    int coinReward = 0;

    bool operator==(const Stats2048Info&) const = default;
};

/// The quests over Drop 2048's statistics, and which of them the player has completed.
namespace Stats2048Utils {

inline constexpr const char* KEY_COMPLETED_QUESTS = "KEY_COMPLETED_ACHIEVEMENT_2048";

inline constexpr std::string_view COMPLETE_LEVELS = "Complete {0:d} levels";
inline constexpr std::string_view GET_STARS = "Get {0:d} stars";

inline constexpr std::array<Stats2048Info, 22> QUESTS_INFO{{
    {1001, 1, COMPLETE_LEVELS, "", 5, 5},    {1002, 1, COMPLETE_LEVELS, "", 10, 5},
    {1003, 1, COMPLETE_LEVELS, "", 20, 5},   {1004, 1, COMPLETE_LEVELS, "", 30, 5},
    {1005, 1, COMPLETE_LEVELS, "", 40, 5},   {1006, 1, COMPLETE_LEVELS, "", 50, 10},
    {1007, 1, COMPLETE_LEVELS, "", 75, 10},  {1008, 1, COMPLETE_LEVELS, "", 100, 20},
    {1009, 1, COMPLETE_LEVELS, "", 125, 20}, {1010, 1, COMPLETE_LEVELS, "", 175, 20},
    {1011, 1, COMPLETE_LEVELS, "", 200, 30}, {2001, 2, GET_STARS, "", 10, 5},
    {2002, 2, GET_STARS, "", 30, 5},         {2003, 2, GET_STARS, "", 60, 5},
    {2004, 2, GET_STARS, "", 90, 5},         {2005, 2, GET_STARS, "", 120, 5},
    {2006, 2, GET_STARS, "", 150, 10},       {2007, 2, GET_STARS, "", 200, 10},
    {2008, 2, GET_STARS, "", 300, 20},       {2009, 2, GET_STARS, "", 400, 20},
    {2010, 2, GET_STARS, "", 500, 20},       {2011, 2, GET_STARS, "", 600, 30},
}};

/// Loads the completed quests, once in a launch. Whatever needs them does this by itself.
void InitQuestData();

/// The kinds, in the table's order.
std::vector<int> GetStatsTypes();
/// "No such quest" for an id that is not in the table.
Stats2048Info GetQuest(int questID);
/// The quest after the last one completed of its kind; the kind's last quest stays for good.
Stats2048Info GetCurrentQuest(int powerNeed);

bool IsQuestComplete(int id);
void OnQuestComplete(int id);
/// How many merges have ever made `power`.
int GetProgress(int power);

}  // namespace Stats2048Utils
