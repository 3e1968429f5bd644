/*
 * Checks what the data classes of the four games write to the key-value store and read back from
 * it. Most keys are a prefix plus the game's id, so one template can run the same script on each
 * class. Values are set through the class, compared with the raw store, and read again after a
 * Relaunch, which shows that they come from storage and not from memory. Other tests plant raw
 * strings to see how the readers treat damaged text.
 */
#include <climits>

#include "games/merged/data/data_merged_utils.h"
#include "games/merged/data/restore_flag.h"
#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/data/restore_flags.h"
#include "games/zanth/data/data_hex_utils.h"
#include "games/zanth/data/restore_flag.h"
#include "shell/core/game_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using GameMerged::DataMergedUtils;
using GameZanth::DataHexUtils;
using testing::ElementsAre;
using testing::Optional;

class GameDataTest : public EngineFixture {
protected:
    // Runs one script against a class: first load, writes, relaunch, clear. It needs a store
    // without keys for this id, because the first check expects no best score yet.
    template <class Utils>
    void CheckCommonKeys(const std::string& id) {
        SCOPED_TRACE(id);
        // -1 stands for a best score that was never stored; InitUserData turns it into 0.
        EXPECT_EQ(Utils::GetBestScore(), -1);
        Utils::InitUserData();
        EXPECT_EQ(Utils::GetBestScore(), 0);
        Utils::SetBestScore(70);
        Utils::SetGuideComplete(true);
        Utils::AddPlayTimes();
        Utils::AddPlayTimes();
        Utils::AddCompleteTime();
        Utils::SetCurrentScore(64);
        Utils::SaveBoardInfo({3, 6, 2});
        Utils::SetReviveTimeAd(1);
        Utils::SetReviveTimeCoin(2);
        Utils::SetGameOver(true);
        ExpectStored(id, {{"KEY_SCORE_", 64},
                          {"KEY_BOARD_", "3,6,2"},
                          {"KEY_AD_REVIVE_", 1},
                          {"KEY_COIN_REVIVE_", 2},
                          {"KEY_GAMEOVER_", 1}});

        Relaunch();
        // A lower best score is ignored, so the 70 from before the relaunch must survive this 69.
        Utils::SetBestScore(69);
        EXPECT_THAT(
            (std::vector{Utils::GetBestScore(), Utils::GetPlayTimes(), Utils::GetCompleteTime(),
                         Utils::GetCurrentScore(), Utils::GetReviveTimeAd(), Utils::GetReviveTimeCoin()}),
            ElementsAre(70, 2, 1, 64, 1, 2));
        EXPECT_THAT(Utils::GetBoardInfo(), Optional(ElementsAre(3, 6, 2)));
        EXPECT_TRUE(Utils::IsGameOver() && Utils::IsGuideComplete());

        // Clearing resets the saved game but must leave the best score, the guide flag and both
        // counters, which belong to the player's whole history.
        Utils::ClearGameData();
        ExpectStored(id, {{"KEY_SCORE_", 0},
                          {"KEY_BOARD_", ""},
                          {"KEY_NEXT_INFO_", ""},
                          {"KEY_AD_REVIVE_", 0},
                          {"KEY_COIN_REVIVE_", 0},
                          {"KEY_GAMEOVER_", 0}});
        ExpectStored(
            id,
            {{"KEY_BEST_", 70}, {"KEY_GUIDE_DONE_", 1}, {"KEY_PLAY_TIMES_", 2}, {"KEY_COMPLETE_TIME_", 1}});
    }

    // Looks up prefix plus suffix in the raw store, past the data classes. An empty suffix lets a
    // caller pass whole keys, as Drop's block stats need, whose keys carry no id.
    void ExpectStored(const std::string& suffix, const StoredValues& values) {
        for (const auto& [prefix, value] : values) {
            EXPECT_EQ(store.Find(prefix + suffix), value) << prefix;
        }
    }
};

TEST_F(GameDataTest, EachGameKeepsItsOwnKeysAndClearsOnlyItsSavedGame) {
    CheckCommonKeys<DataHexUtils>("ZANTH");
    CheckCommonKeys<DataMergedUtils>("Merged");
    CheckCommonKeys<DataShootUtils>("Shoot_2048");
    CheckCommonKeys<DataDrop2048Utils>("Drop_2048");
}

TEST_F(GameDataTest, TheRestoreFlagsAreSeparateAndTrueAtLaunch) {
    // Each flag is set to false before the next is read, so two games sharing one flag would fail
    // at the second.
    for (const auto flag :
         {GameZanth::RestoreFlag, GameMerged::RestoreFlag, ShootRestoreFlag, DropRestoreFlag}) {
        EXPECT_TRUE(flag());
        flag() = false;
        EXPECT_FALSE(flag());
    }
}

TEST_F(GameDataTest, AMergeGameStoresItsTrayAndSkipsEmptyEntries) {
    DataMergedUtils::SaveShapeInfo({"0,11,3,5", "1,1,7"});
    DataMergedUtils::SetRefreshTime(3);
    DataMergedUtils::AddHammerUseTime();
    ExpectStored("Merged", {{"KEY_NEXT_INFO_", "0,11,3,5|1,1,7"}, {"KEY_REFRESH_", 3}});
    EXPECT_EQ(DataMergedUtils::GetShapeInfo(), (MergeGameData::ShapeInfo{{0, 11, 3, 5}, {1, 1, 7}}));

    // Shapes are separated by "|" and their numbers by ",". Empty entries are skipped, so this
    // string holds the single shape 0,1,7.
    store.SetString("KEY_NEXT_INFO_Merged", "|0,1,7||");
    EXPECT_THAT(DataMergedUtils::GetShapeInfo(), Optional(ElementsAre(ElementsAre(0, 1, 7))));

    DataMergedUtils::ClearGameData();
    // A cleared tray reads as an empty list, not as nullopt, which is kept for damaged text. The
    // hammer count also outlives the clearing, unlike the refresh count.
    EXPECT_THAT(DataMergedUtils::GetShapeInfo(), Optional(ElementsAre()));
    ExpectStored("Merged", {{"KEY_REFRESH_", 0}, {"KEY_HAMMER_USE_", 1}});
}

TEST_F(GameDataTest, ADamagedSavedGameDiffersFromAnEmptyOne) {
    // Four numbers do not divide into triples, and one bad shape spoils the whole tray. Further
    // down, "1," lacks its last number and "2,5,3" has a power without a count.
    store.SetString("KEY_BOARD_ZANTH", "3,6,2,4");
    store.SetString("KEY_NEXT_INFO_ZANTH", "0,1,4|0,x");
    store.SetInt("KEY_COIN_REVIVE_ZANTH", INT_MAX);
    store.SetString("KEY_NEXT_INFO_Shoot_2048", "1,");
    store.SetString("KEY_BLOCK_STATS_GAME_", "2,5,3");

    EXPECT_EQ(DataHexUtils::GetBoardInfo(), std::nullopt);
    EXPECT_EQ(DataHexUtils::GetShapeInfo(), std::nullopt);
    EXPECT_EQ(DataHexUtils::GetReviveTimeCoin(), 0);
    EXPECT_EQ(DataShootUtils::GetNextInfo(), std::nullopt);
    EXPECT_EQ(DataDrop2048Utils::GetBlockStatsOfSavedGame(), std::nullopt);
    // Five damaged values are read, and each read logs one error.
    EXPECT_EQ(log.errors.size(), 5U);
}

TEST_F(GameDataTest, AllTimeMergeCountsAreStoredOnlyWhenFlushedAndOutliveTheGame) {
    store.SetString("KEY_BLOCK_STATS_ALL_Shoot_2048", "5,1");
    DataShootUtils::AddNumberStats(2, 3);
    DataShootUtils::AddNumberStats(5, 1);
    // Power 31 is out of range and leaves no trace in the flushed text.
    DataShootUtils::AddNumberStats(31, 1);
    DataDrop2048Utils::AddNumberStats(9, 1);
    ExpectStored("Shoot_2048", {{"KEY_BLOCK_STATS_ALL_", "5,1"}});

    // Until this call the new counts are not in the store. Flushing adds them to the stored ones:
    // power 5 goes from 1 to 2 and keeps its place, and power 2 is appended with 3, giving
    // "5,2,2,3".
    DataShootUtils::FlushAllBlockStats();
    DataDrop2048Utils::FlushAllBlockStats();
    DataShootUtils::ClearGameData();
    ExpectStored("Shoot_2048", {{"KEY_BLOCK_STATS_ALL_", "5,2,2,3"}, {"KEY_BLOCK_STATS_GAME_", ""}});
    Relaunch();
    EXPECT_EQ(DataShootUtils::GetNumberMergeCount(2), 3);
    EXPECT_EQ(DataDrop2048Utils::GetAllBlockStats(), (CountMap{{9, 1}}));
    ExpectStored("", {{"KEY_BLOCK_STATS_ALL_", "9,1"}});
}

TEST_F(GameDataTest, DropsSavedGameHasItsOwnExtras) {
    DataDrop2048Utils::SaveNextInfo({3, 2, 1});
    DataDrop2048Utils::SetPlaySeconds(12.5F);
    // The entry for power 31 is dropped on saving, so only the pairs 4,2 and 2,7 are stored.
    DataDrop2048Utils::SaveBlockStatsOfGame({{4, 2}, {31, 1}, {2, 7}});
    ExpectStored("", {{"KEY_NEXT_INFO_Drop_2048", "3,2,1"},
                      {"KEY_PLAY_SECONDS_Drop_2048", 12.5F},
                      {"KEY_BLOCK_STATS_GAME_", "4,2,2,7"}});
    EXPECT_EQ(DataDrop2048Utils::GetPlaySeconds(), 12.5F);

    DataDrop2048Utils::ClearGameData();
    EXPECT_EQ(DataDrop2048Utils::GetPlaySeconds(), 0);
    EXPECT_EQ(DataDrop2048Utils::GetBlockStatsOfSavedGame(), CountMap{});
}

TEST_F(GameDataTest, TheShowNextBonusIsSharedAndDoesNotAddUp) {
    EXPECT_FALSE(DataShootUtils::HasShowNextBuff());
    DataShootUtils::SetShowNextBuff();
    clock.Advance(900);
    DataDrop2048Utils::SetShowNextBuff();
    // The key has no game id, so both games share one end time. The second purchase, 900 seconds
    // into the first, sets the end to now plus 1200 and does not add the 300 seconds that were
    // left.
    EXPECT_EQ(store.GetString("KEY_SHOW_NEXT_BUFF_"),
              std::to_string(GameUtils::CurrentTimeStampSec() + 1200));
    // The end second itself still counts, so the bonus lapses at 1201 and not at 1200.
    clock.Advance(1200);
    EXPECT_TRUE(DataShootUtils::HasShowNextBuff());
    clock.Advance(1);
    EXPECT_FALSE(DataShootUtils::HasShowNextBuff());
}

}  // namespace
