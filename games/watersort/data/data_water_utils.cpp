/*
 * Keeps the player's water sort progress, stock and chosen looks in the key-value store. Progress
 * and themes are read once into LoadedValues and answered from memory, and their setters change
 * both memory and store. Goods, undo times and dark mode are not held in memory but read from the
 * store on each call. The current level is not stored itself: it follows from the highest
 * completed one.
 */
#include "games/watersort/data/data_water_utils.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/host/key_value_store.h"
#include "games/watersort/rules/utils_water.h"
#include "shell/core/stored_values.h"

namespace GameWaterSort {
namespace {

// Players' saved values are found by these exact strings. Changing one, even just its case, would
// make the value read as its default.
constexpr const char* KEY_MAX_COMPLETE_LEVEL = "KEY_WATER_MAX_COMPLETE_LEVEL";
constexpr const char* KEY_SKIPPED_LEVELS = "KEY_WATER_SKIPPED_LEVELS";
constexpr const char* KEY_EXTRA_BOTTLES = "KEY_WATER_LEVEL_EXTRA_BOTTLE";
constexpr const char* KEY_GOODS = "KEY_WATER_GOOD_";
constexpr const char* KEY_UNDO_LEFT = "KEY_WATER_UNDO_LEFT_";
constexpr const char* KEY_BOTTLE_ID = "KEY_CURRENT_BOTTLE_ID";
constexpr const char* KEY_BG_ID = "KEY_CURRENT_WATER_BG_ID";
constexpr const char* KEY_UNLOCKED_BOTTLES = "key_WATER_unlocked_list";
constexpr const char* KEY_UNLOCKED_BGS = "key_WATER_bg_unlocked_list";
constexpr const char* KEY_THEME_CLICKED = "key_theme_clicked";
constexpr const char* KEY_DARK_MODE = "KEY_DARK_MODE";

/// Well beyond the packaged levels, so that progress made with more of them is never thrown away.
constexpr int HIGHEST_LEVEL = 1'000'000;
constexpr IntRange POSITIVE{.low = 1};
constexpr int LAST_GUIDE_LEVEL = 2;
constexpr int THEME_HINT_LEVEL = 5;
constexpr int DEFAULT_UNDO_TIMES = 5;
constexpr int FIRST_THEME = 1;

// The initializers do the loading, each with its key, its fallback and the range it accepts. A new
// field that is kept in memory needs a setter that writes the store as well, or its changes are
// lost with the next launch.
struct LoadedValues {
    int maxCompleteLevel = Stored::ReadInt(KEY_MAX_COMPLETE_LEVEL, 0, {0, HIGHEST_LEVEL});
    std::vector<int> skippedLevels = Stored::ReadList(KEY_SKIPPED_LEVELS, POSITIVE);
    CountMap levelExtraBottle =
        Stored::TryReadPairs(KEY_EXTRA_BOTTLES, POSITIVE, {0, DataWaterUtils::MOST_EXTRA_BOTTLES})
            .value_or(CountMap{});
    int currentBottleId =
        Stored::ReadInt(KEY_BOTTLE_ID, FIRST_THEME, {0, DataWaterUtils::BOTTLE_SHAPE_COUNT});
    int currentBgId = Stored::ReadInt(KEY_BG_ID, FIRST_THEME, POSITIVE);
    std::vector<int> unlockedBottles = Stored::ReadList(KEY_UNLOCKED_BOTTLES, POSITIVE, {FIRST_THEME});
    std::vector<int> unlockedBgs = Stored::ReadList(KEY_UNLOCKED_BGS, POSITIVE, {FIRST_THEME});
    bool themeClicked = Stored::ReadFlag(KEY_THEME_CLICKED);
};

LoadedValues& Loaded() {
    return AppState<LoadedValues>();
}

void SetAndStore(int& field, const char* key, int value) {
    field = value;
    Store().SetInt(key, value);
}

std::string GoodsKey(WaterGoodsType goods) {
    // The names stand in the order of the enumerators, whose values serve as the index, so
    // ADD_TUBE gives KEY_WATER_GOOD_ADD_TUBE. A new kind of goods needs its name here, because
    // at() throws for an index past the end.
    constexpr std::array NAMES{"NONE", "UNDO", "ADD_TUBE"};
    return std::string(KEY_GOODS) + NAMES.at(static_cast<std::size_t>(goods));
}

// The caller passes the stock it has just read. From 3 it stores 2 and returns true, while at 0 it
// writes nothing and returns false, so the stock never turns negative.
bool TakeOne(const std::string& key, int stock) {
    if (stock <= 0) return false;
    Store().SetInt(key, stock - 1);
    return true;
}

}  // namespace

void DataWaterUtils::InitUserData() {
    Loaded();
}

int DataWaterUtils::CalculateCurrentLevel() {
    return Loaded().maxCompleteLevel + 1;
}

void DataWaterUtils::OnLevelComplete(int level) {
    int& highest = Loaded().maxCompleteLevel;
    // Progress only rises. With 7 as the highest, replaying level 3 changes nothing, and
    // completing level 8 makes 9 the current one.
    if (level > highest) SetAndStore(highest, KEY_MAX_COMPLETE_LEVEL, std::min(level, HIGHEST_LEVEL));
}

void DataWaterUtils::OnLevelSkipped(int level) {
    // A skipped level counts as completed, but only the first time it enters the list.
    if (Stored::AppendIfAbsent(KEY_SKIPPED_LEVELS, Loaded().skippedLevels, level)) OnLevelComplete(level);
}

bool DataWaterUtils::IsGuideComplete() {
    // Levels 1 and 2 are the guide, so it is complete once level 3 is the current one.
    return GetCurrentLevel() > LAST_GUIDE_LEVEL;
}

int DataWaterUtils::GetExtraBottle(int level) {
    return Loaded().levelExtraBottle.Get(level);
}

void DataWaterUtils::OnAddBottle(int level) {
    // The new count is capped before it is stored, which keeps it within the range that is
    // accepted when the pairs are loaded again.
    Loaded().levelExtraBottle.Set(level, std::min(GetExtraBottle(level) + 1, MOST_EXTRA_BOTTLES));
    Stored::WritePairs(KEY_EXTRA_BOTTLES, Loaded().levelExtraBottle);
}

void DataWaterUtils::ResetAllLevels() {
    LoadedValues& values = Loaded();
    // The skips have to go together with the progress. OnLevelSkipped moves on only for a level
    // that is new to the list, so a level left in it could not be skipped again after the reset.
    values.skippedLevels.clear();
    Stored::WriteList(KEY_SKIPPED_LEVELS, values.skippedLevels);
    SetAndStore(values.maxCompleteLevel, KEY_MAX_COMPLETE_LEVEL, 0);
    values.levelExtraBottle = {};
    Stored::WritePairs(KEY_EXTRA_BOTTLES, values.levelExtraBottle);
}

int DataWaterUtils::GetGoodsAmount(WaterGoodsType goods) {
    // A player with nothing stored yet starts with the default amount, so the first use writes
    // that default less one.
    return Stored::ReadInt(GoodsKey(goods), UtilsWater::DEFAULT_ADD_TUBE, Stored::NOT_NEGATIVE);
}

bool DataWaterUtils::OnUseGoods(WaterGoodsType goods) {
    return TakeOne(GoodsKey(goods), GetGoodsAmount(goods));
}

int DataWaterUtils::GetUndoTimes() {
    return Stored::ReadInt(KEY_UNDO_LEFT, DEFAULT_UNDO_TIMES, Stored::NOT_NEGATIVE);
}

void DataWaterUtils::SetUndoTimes(int times) {
    Store().SetInt(KEY_UNDO_LEFT, times);
}

bool DataWaterUtils::UseUndoOnce() {
    return TakeOne(KEY_UNDO_LEFT, GetUndoTimes());
}

bool DataWaterUtils::IsDarkMode() {
    return Stored::ReadFlag(KEY_DARK_MODE);
}

void DataWaterUtils::SetDarkMode(bool dark) {
    Stored::WriteFlag(KEY_DARK_MODE, dark);
}

int DataWaterUtils::GetBottleId() {
    return Loaded().currentBottleId;
}

void DataWaterUtils::ChangeBottleTo(int bid) {
    SetAndStore(Loaded().currentBottleId, KEY_BOTTLE_ID, bid);
}

int DataWaterUtils::GetRandBottle(int lv) {
    // Goes through the shapes in turn, so a level gets the same one each time. If there were 4
    // shapes, level 4 would get 4 and level 5 would get 1 again. Levels count from 1, and 0 would
    // give 0, which is not a shape.
    return (lv - 1) % BOTTLE_SHAPE_COUNT + 1;
}

int DataWaterUtils::GetCurrentBg() {
    return Loaded().currentBgId;
}

void DataWaterUtils::ChangeBgTo(int bid) {
    SetAndStore(Loaded().currentBgId, KEY_BG_ID, bid);
}

void DataWaterUtils::UnlockBottle(int bid) {
    // The list holds each theme once, however often it is unlocked.
    Stored::AppendIfAbsent(KEY_UNLOCKED_BOTTLES, Loaded().unlockedBottles, bid);
}

void DataWaterUtils::UnlockBg(int bid) {
    Stored::AppendIfAbsent(KEY_UNLOCKED_BGS, Loaded().unlockedBgs, bid);
}

bool DataWaterUtils::IsThemeClicked() {
    return Loaded().themeClicked;
}

void DataWaterUtils::SetThemeClicked(bool b) {
    Loaded().themeClicked = b;
    Stored::WriteFlag(KEY_THEME_CLICKED, b);
}

bool DataWaterUtils::ShouldShowThemeHint() {
    // The hint starts when level 5 is the current one, that is after 4 is completed or skipped,
    // and stays until the themes have been clicked.
    return GetCurrentLevel() >= THEME_HINT_LEVEL && !IsThemeClicked();
}

}  // namespace GameWaterSort
