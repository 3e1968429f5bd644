/*
 * Keeps the switches, the coin balance and the login days in memory, writing to the store on a
 * change, and reads the launch, vote and completion values from the store when asked. The flags of
 * the scene flow share `LaunchState`, which is not written. At launch the open count must be
 * raised before the vote check, which depends on it.
 */
#include "shell/core/user_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/host/key_value_store.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/game_utils.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_SOUND = "KEY_SOUND";
constexpr const char* KEY_MUSIC = "KEY_MUSIC";
constexpr const char* KEY_VIBRATE = "KEY_VIBRATE";
constexpr const char* KEY_COIN = "KEY_GOODS_COIN";
constexpr const char* KEY_LOGIN_DAYS = "KEY_LOGIN_DAYS";
constexpr const char* KEY_APP_OPEN_TIME = "KEY_OPEN_TIME";
constexpr const char* KEY_VOTED = "KEY_VOTED";
constexpr const char* KEY_1010_COMPLETE_TIME = "KEY_COMPLETE_TIME";

constexpr int GAMES_BEFORE_VOTE = 3;
// Must stay in ascending order, since it is searched with `binary_search`.
constexpr std::array VOTE_LAUNCHES{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 35, 40, 45};

// Any number but 0 means on, and so does an absent key. `ReadFlag` differs: there 1 alone is true.
bool ReadSwitch(const char* key) {
    return Stored::ReadInt(key, 1, Stored::ANY_INT) != 0;
}

/// Read from the store when first asked for, so nothing can overwrite a value that was never loaded.
struct LoadedValues {
    bool soundEnable = ReadSwitch(KEY_SOUND);
    bool musicEnable = ReadSwitch(KEY_MUSIC);
    bool vibrateEnable = ReadSwitch(KEY_VIBRATE);
    int coinAmount = Stored::ReadInt(KEY_COIN, GameConfig::DEFAULT_COIN_AMOUNT, Stored::NOT_NEGATIVE);
    std::vector<int> loginDays = Stored::ReadList(KEY_LOGIN_DAYS, Stored::NOT_NEGATIVE);
};

struct LaunchState {
    bool appOpen = true;
    bool loginCalled = false;
    bool firstLoginToday = false;
    // Functions rather than numbers, so the games are counted when the vote check runs and not
    // when the app connects them.
    std::vector<std::function<int()>> completeCounts;
};

LoadedValues& Loaded() {
    return AppState<LoadedValues>();
}

// Sets memory and store together, so the two cannot drift apart. The top is capped by
// `SaturateToInt` and the bottom by `max`: 30 coins and a change of -50 give -20, which is kept as
// 0.
int SetBalance(std::int64_t balance) {
    Loaded().coinAmount = std::max(0, SaturateToInt(balance));
    Store().SetInt(KEY_COIN, Loaded().coinAmount);
    return Loaded().coinAmount;
}

}  // namespace

void UserData::InitUserData() {
    Loaded();
    LoadBlockPuzzleData();
}

bool& UserData::appOpen() {
    return AppState<LaunchState>().appOpen;
}

bool& UserData::loginCalled() {
    return AppState<LaunchState>().loginCalled;
}

bool& UserData::firstLoginToday() {
    return AppState<LaunchState>().firstLoginToday;
}

bool UserData::LoginToday() {
    loginCalled() = true;
    // The day is appended to the list in memory itself, so `GetTotalLoginDays` counts it at once,
    // and a second call on the same day finds it and resets nothing.
    const bool newDay = Stored::AppendIfAbsent(KEY_LOGIN_DAYS, Loaded().loginDays, GameUtils::CurrentDay());
    if (newDay) DailyTaskUtils::ResetAllDailyTask();
    return newDay;
}

int UserData::GetTotalLoginDays() {
    return static_cast<int>(Loaded().loginDays.size());
}

int UserData::GetCoinAmount() {
    return Loaded().coinAmount;
}

int UserData::AddCoin(int add) {
    // Widened before the addition, as a balance near the largest `int` would overflow before it
    // could be capped.
    return SetBalance(std::int64_t{GetCoinAmount()} + add);
}

bool UserData::UseCoin(int useAmount) {
    if (GetCoinAmount() < useAmount) return false;
    SetBalance(std::int64_t{GetCoinAmount()} - useAmount);
    return true;
}

bool UserData::IsSoundEnable() {
    return Loaded().soundEnable;
}

void UserData::SetSoundEnable(bool b) {
    Loaded().soundEnable = b;
    Stored::WriteFlag(KEY_SOUND, b);
}

bool UserData::IsMusicEnable() {
    return Loaded().musicEnable;
}

void UserData::SetMusicEnable(bool b) {
    Loaded().musicEnable = b;
    Stored::WriteFlag(KEY_MUSIC, b);
}

bool UserData::IsVibrateEnable() {
    return Loaded().vibrateEnable;
}

void UserData::SetVibrateEnable(bool b) {
    Loaded().vibrateEnable = b;
    Stored::WriteFlag(KEY_VIBRATE, b);
}

int UserData::GetGameOpenTime() {
    return Stored::ReadCount(KEY_APP_OPEN_TIME);
}

void UserData::OnGameOpen() {
    Stored::Increment(KEY_APP_OPEN_TIME);
}

bool UserData::IsVoted() {
    return Stored::ReadFlag(KEY_VOTED);
}

void UserData::SetVoted(bool v) {
    Stored::WriteFlag(KEY_VOTED, v);
}

int UserData::GetGameCompleteTime(const std::string& game) {
    return Stored::ReadCount(KEY_1010_COMPLETE_TIME + game);
}

void UserData::OnGameComplete(const std::string& game) {
    Stored::Increment(KEY_1010_COMPLETE_TIME + game);
}

void UserData::ConnectCompleteCounts(std::vector<std::function<int()>> counts) {
    // Replaces the earlier list, so connecting again does not count a game twice.
    AppState<LaunchState>().completeCounts = std::move(counts);
}

bool UserData::ShouldShowVoteOnLaunch() {
    if (IsVoted()) return false;
    int finished = GetGameCompleteTime(GameConfig::GAME_1010);
    for (const auto& count : AppState<LaunchState>().completeCounts) {
        finished = SaturatingAdd(finished, count());
    }
    // Both conditions must hold: 3 finished games on launch 6 give true, on launch 7 false. After
    // launch 45 the answer stays false.
    return finished >= GAMES_BEFORE_VOTE && std::ranges::binary_search(VOTE_LAUNCHES, GetGameOpenTime());
}
