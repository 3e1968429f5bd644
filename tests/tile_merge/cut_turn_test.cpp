// A quit or a kill in the middle of a turn, and the relaunch that finishes it.

#include <fmt/format.h>

#include "games/zanth/rules/experience.h"
#include "tests/tile_merge/game_fixture.h"

namespace {

enum class Cut { QUIT, KILL };

struct Moment {
    const char* name;
    /// After the frame of the drop.
    double seconds;
};

/// A turn with merges, a daily count and an explosion, and for Zanth a level too.
struct LongTurn {
    const GameUnderTest* game;
    const char* board;
    const char* tray;
    Coords drop;
    std::vector<Moment> moments;
};

void PrintTo(const LongTurn& turn, std::ostream* out) {
    *out << turn.game->scene;
}

const std::vector<LongTurn>& LongTurns() {
    static const std::vector<LongTurn> turns{
        {&ZANTH,
         // Three 512s make a 1024, which meets a 1024 and becomes a 2048 that clears its neighbours.
         "3,4,9,3,2,9,3,8,10,4,5,1,2,7,2,1,6,3",
         "0,1,9",
         {3, 6},
         {{"the first frame", 0},
          {"the wait before the chain", 0.1},
          {"a merge", 0.3},
          {"the 2048's explosion", 1.5},
          {"the level's rise", 3.3}}},
        {&TAVREL,
         // Three 512s make the special tile, which meets another and explodes with its square.
         "0,1,9,0,2,9,1,0,10,1,1,4,2,0,5",
         "0,1,9",
         {0, 0},
         {{"the first frame", 0},
          {"the wait before the chain", 0.1},
          {"a merge", 0.3},
          {"the explosion", 1.2},
          {"the end", 1.95}}},
    };
    return turns;
}

/// How long the whole turn takes, its level rise included.
constexpr double TURN_SECONDS = 5;

class CutTurn : public GameFixture, public testing::WithParamInterface<LongTurn> {
protected:
    CutTurn() : GameFixture(*GetParam().game) {}

    /// Starts the turn, on a store that is the same each time.
    void Begin() {
        Stop();
        GetStore() = KeyValueStore();
        GetRandom() = Random(1);
        // Three merged tiles more take the player to the next level.
        GetStore().SetInt("KEY_HEX_LEVEL", 1);
        GetStore().SetInt("KEY_CUR_EXP", GameZanth::ExpNeedFor(2) - 3);
        Start(GetParam().board, GetParam().tray);
        player.Drop(GetParam().drop);
    }

    /// What the turn leaves in the store, but for the count of scene starts.
    StoredValues Outcome() {
        StoredValues values = GetStore().Values();
        values.erase(std::string("KEY_PLAY_TIMES_") + game.id);
        return values;
    }

    void CutAndRelaunch(Cut cut) {
        if (cut == Cut::KILL) {
            // The store as the last frame committed it, without what a quit would do.
            const StoredValues committed = GetStore().Values();
            Stop();
            GetStore() = KeyValueStore();
            for (const auto& [key, value] : committed) {
                GetStore().Set(key, value);
            }
        }
        Relaunch();
    }
};

INSTANTIATE_TEST_SUITE_P(TileMerge, CutTurn, testing::ValuesIn(LongTurns()),
                         [](const auto& info) { return info.param.game->scene; });

TEST_P(CutTurn, ARelaunchAtAnyMomentFinishesTheTurnAsIfItHadRunToItsEnd) {
    Begin();
    Wait(TURN_SECONDS);
    const StoredValues whole = Outcome();
    const std::string shown = ShownBoard();
    ASSERT_EQ(StoredText("KEY_UNSETTLED_CELLS_"), "");
    // The turn has counted and scored what it is meant to.
    EXPECT_NE(StoredText("KEY_BOARD_"), GetParam().board);
    EXPECT_GT(StoredInt("KEY_SCORE_"), 0);
    EXPECT_EQ(GetStore().GetInt(game.id == std::string("ZANTH") ? "KEY_DAILY_NUMBER_GET_11ZANTH"
                                                                : "KEY_DAILY_NUMBER_GET_Tavrel"),
              1);

    for (const Cut cut : {Cut::QUIT, Cut::KILL}) {
        for (const auto& [name, seconds] : GetParam().moments) {
            SCOPED_TRACE(fmt::format("{} in {}", cut == Cut::QUIT ? "a quit" : "a kill", name));
            Begin();
            RunFrames(1);
            Wait(seconds);
            CutAndRelaunch(cut);
            EXPECT_FALSE(player.Game().CanOperate() && StoredText("KEY_UNSETTLED_CELLS_") != "");
            Wait(TURN_SECONDS);
            EXPECT_EQ(Outcome(), whole);
            EXPECT_EQ(ShownBoard(), shown);
            if (Has("DialogLevelUp")) {
                Press("OnClickContinue");
                Wait(4);
            }
            EXPECT_TRUE(player.MakeMove());
        }
    }
}

TEST_P(CutTurn, ATurnCutTwiceIsStillFinishedOnce) {
    Begin();
    Wait(TURN_SECONDS);
    const StoredValues whole = Outcome();

    Begin();
    Wait(1.5);
    Relaunch();
    Wait(1.5);
    Relaunch();
    Wait(TURN_SECONDS);
    EXPECT_EQ(Outcome(), whole);
}

class CutSwap : public GameFixture {
protected:
    CutSwap() : GameFixture(ZANTH) {}
};

TEST_F(CutSwap, TheTurnOfASwapIsFinishedAfterAQuit) {
    Start("3,4,1,3,8,1,3,6,5,0,3,1", "0,1,1");
    Press("OnClickGoodsSwap");
    Tap(Where("gridBgLayer/3_6"));
    Tap(Where("gridBgLayer/0_3"));
    Wait(0.3);
    Relaunch();
    Wait(2);
    EXPECT_EQ(ShownBoard(), "0_3=32 3_6=4");
    EXPECT_EQ(StoredInt("KEY_SCORE_"), 4);
    EXPECT_EQ(Coins(), 125);
}

TEST_P(CutTurn, ADamagedListOfCellsIsADamagedGame) {
    const Coords drop = GetParam().drop;
    const std::string twice = fmt::format("{0},{1},{0},{1}", drop.row, drop.col);
    for (const std::string& cells : {std::string("x"), std::string("1"), std::string("9,9"), twice}) {
        Begin();
        RunFrames(1);
        StoreInt("KEY_SCORE_", 500);
        GetStore().SetString(std::string("KEY_UNSETTLED_CELLS_") + game.id, cells);
        Relaunch();
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << cells;
        EXPECT_EQ(ShownBoard(), "") << cells;
        EXPECT_EQ(Text("textCurrent"), "0") << cells;
        EXPECT_TRUE(player.MakeMove()) << cells;
    }
}

}  // namespace
