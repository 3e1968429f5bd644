/*
 * Keeps the ball-and-brick game's progress in the store and derives the rest from it. Ratings are
 * loaded into one shared map, and the level count, the stars and the current level are computed
 * from that map on demand. The ball bonus, the daily rewards and the chosen levels are read from
 * the store at each call.
 */
#include "shell/core/brick_progress.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/host/key_value_store.h"
#include "shell/core/game_utils.h"
#include "shell/core/stored_values.h"
#include "shell/core/user_data.h"

namespace {

constexpr const char* KEY_BALL_BUFF_TIME = "KEY_BALL_BUFF_TIME";
constexpr const char* KEY_SHOW_BUFF_DIALOG = "KEY_SHOW_BUFF_BUFF_ONLEVELSTART";
constexpr const char* KEY_DAILY_REWARD_GET = "KEY_DAILY_REWARD_GET";
constexpr const char* KEY_LEVEL_RATING = "KEY_LEVEL_RATING";
constexpr const char* KEY_PLAYING_LEVEL = "KEY_PLAYING_LEVEL";
constexpr const char* KEY_EDITING_LEVEL = "KEY_EDITING_LEVEL";

constexpr int BALL_BUFF_SECONDS = 30 * 60;
constexpr int LAST_LEVEL_WITHOUT_ADS = 6;
/// Open at the top, since the editor can make levels beyond the packaged ones.
constexpr IntRange LEVELS{.low = 1};

struct LoadedRatings {
    // A list that cannot be read becomes an empty map, and the next accepted rating then
    // overwrites the stored one.
    CountMap levelRatingList =
        Stored::TryReadPairs(KEY_LEVEL_RATING, LEVELS, Stored::NOT_NEGATIVE).value_or(CountMap{});
};

CountMap& Ratings() {
    return AppState<LoadedRatings>().levelRatingList;
}

}  // namespace

std::int64_t BrickProgress::GetAddBallBuffEndTime() {
    return Stored::ReadTimeStamp(KEY_BALL_BUFF_TIME);
}

void BrickProgress::SetAddBallBuff() {
    // Replaces the end time and does not extend it: a second call ten minutes into a bonus leaves
    // 30 minutes, not 50.
    Stored::WriteTimeStamp(KEY_BALL_BUFF_TIME, GameUtils::CurrentTimeStampSec() + BALL_BUFF_SECONDS);
}

bool BrickProgress::HasAddBallBuff() {
    // The end second still counts: a bonus set at 1000 ends at 2800 and is over at 2801.
    return GetAddBallBuffEndTime() >= GameUtils::CurrentTimeStampSec();
}

int BrickProgress::GetShowBuffDialog() {
    return Stored::ReadCount(KEY_SHOW_BUFF_DIALOG);
}

void BrickProgress::SetShowBuffDialog(int playTimes) {
    Store().SetInt(KEY_SHOW_BUFF_DIALOG, playTimes);
}

int BrickProgress::GetDailyRewardDays() {
    return Stored::ReadCount(KEY_DAILY_REWARD_GET);
}

int BrickProgress::OnGetDailyReward() {
    // With 3 login days and 3 rewards taken, a fourth is granted; with 4 taken, the count stays.
    if (UserData::GetTotalLoginDays() >= GetDailyRewardDays()) Stored::Increment(KEY_DAILY_REWARD_GET);
    return GetDailyRewardDays();
}

int BrickProgress::GetLevelRating(int lv) {
    return Ratings().Get(lv);
}

void BrickProgress::SetLevelRating(int lv, int rt) {
    // Stored, either would make the whole list read as damaged.
    if (!LEVELS.Contains(lv) || rt < 0) return;
    // Get gives 0 for an unrated level, so without the Contains check a first rating of 0 would be
    // dropped and the level left out of the completed count.
    if (Ratings().Contains(lv) && rt <= Ratings().Get(lv)) return;
    Ratings().Set(lv, rt);
    Stored::WritePairs(KEY_LEVEL_RATING, Ratings());
}

int BrickProgress::GetCompletedLevelCount() {
    // Counts every rated level, including those rated 0, which GetCurrentLevel passes over.
    return static_cast<int>(Ratings().Entries().size());
}

int BrickProgress::GetTotalStars() {
    int stars = 0;
    for (const auto& [level, rating] : Ratings().Entries()) {
        // Stops at the largest int where a plain sum could overflow.
        stars = SaturatingAdd(stars, rating);
    }
    return stars;
}

int BrickProgress::GetCurrentLevel() {
    int highest = 0;
    for (const auto& [level, rating] : Ratings().Entries()) {
        if (rating > 0) highest = std::max(highest, level);
    }
    // Gaps do not matter: ratings of 3 for level 1, 0 for level 2 and 1 for level 4 give 5, and no
    // ratings give 1. Level 180 stays at 180, while an edited level 200 leads to 201.
    return highest == LAST_BRICK_LEVEL ? highest : SaturatingAdd(highest, 1);
}

int BrickProgress::GetPlayingLevel() {
    const int chosen = Stored::ReadInt(KEY_PLAYING_LEVEL, 0, Stored::ANY_INT);
    // Zero and negative values both mean that nothing is chosen, so SetPlayingLevel(0) goes back
    // to following the player's progress.
    return chosen > 0 ? chosen : GetCurrentLevel();
}

void BrickProgress::SetPlayingLevel(int level) {
    Store().SetInt(KEY_PLAYING_LEVEL, level);
}

int BrickProgress::GetEditingLevel() {
    return Stored::ReadInt(KEY_EDITING_LEVEL, 1, LEVELS);
}

void BrickProgress::SetEditingLevel(int level) {
    Store().SetInt(KEY_EDITING_LEVEL, level);
}

bool BrickProgress::ShouldShowAdAfterGame(int level) {
    // Levels up to 6 are spared; 7 is the first to show an advert.
    return level > LAST_LEVEL_WITHOUT_ADS;
}
