#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "shell/core/game_callback.h"
#include "tests/support/app_fixture.h"

namespace {

/// A game whose game-over dialog offers its reward three times over for a video.
struct GameEnd {
    const char* scene;
    const char* dialog;
    /// A game in progress, but for its score.
    StoredValues game;
    const char* scoreKey;
    int score;
    /// Offered for the score, before the video.
    int reward;
    const char* controller = "GameController";

    friend std::ostream& operator<<(std::ostream& out, const GameEnd& end) { return out << end.scene; }
};

const std::vector<GameEnd> ENDS{
    {"GameZanth",
     "DialogHexOver",
     {{"KEY_GUIDE_DONE_ZANTH", 1},
      {"KEY_GAMEOVER_ZANTH", 0},
      {"KEY_BOARD_ZANTH", ""},
      {"KEY_NEXT_INFO_ZANTH", "0,1,1"}},
     "KEY_SCORE_ZANTH",
     1000,
     25},
    {"GameMerged",
     "DialogOverMerged",
     {{"KEY_GUIDE_DONE_Merged", 1},
      {"KEY_GAMEOVER_Merged", 0},
      {"KEY_BOARD_Merged", ""},
      {"KEY_NEXT_INFO_Merged", "0,1,1"}},
     "KEY_SCORE_Merged",
     2000,
     50},
    {"Game1010",
     "DialogOver1010",
     {{"KEY_1010_UNLOCK_SHAPES", "1100"},  // past the tutorial
      {"KEY_1010_GAMEOVERBlock_1010", 0},
      {"KEY_1010_BOARDBlock_1010", ""},
      {"KEY_1010_SHAPEBlock_1010", "0,1,0"}},
     "KEY_1010_SCOREBlock_1010",
     3700,
     37},
    {"Shoot2048",
     "DialogOver2048",
     {{"KEY_GUIDE_DONE_Shoot_2048", 1},
      {"KEY_GAMEOVER_Shoot_2048", 0},
      {"KEY_BOARD_Shoot_2048", "6,0,1"},
      {"KEY_NEXT_INFO_Shoot_2048", "1,1"},
      {"KEY_BLOCK_STATS_GAME_Shoot_2048", "3,1"}},
     "KEY_SCORE_Shoot_2048",
     600,
     12,
     "Shoot2048Controller"},
    {"Drop2048",
     "DialogOver2048",
     {{"KEY_GUIDE_DONE_Drop_2048", 1},
      {"KEY_GAMEOVER_Drop_2048", 0},
      {"KEY_BOARD_Drop_2048", "0,0,1"},
      {"KEY_NEXT_INFO_Drop_2048", "1,2,1"},
      {"KEY_BLOCK_STATS_GAME_", "3,1"}},
     "KEY_SCORE_Drop_2048",
     5000,
     29},
};

class GameOverVideo : public AppFixture, public testing::WithParamInterface<GameEnd> {
protected:
    /// Continues the game, gives it up as a player who declines a revive does, and waits for the
    /// offer of the reward.
    void EndGame(AdMode ads) {
        const GameEnd& end = GetParam();
        Stop();
        for (const auto& [key, value] : end.game) {
            GetStore().Set(key, value);
        }
        GetStore().SetInt(end.scoreKey, end.score);
        SetAds(ads);
        Launch(end.scene);
        Wait(0.5);
        Get<IGameCallback>(end.controller).OnGiveUp();
        WaitFor("OnClickWatch");
    }

    std::string Path(const std::string& name) const { return std::string(GetParam().dialog) + '/' + name; }

    void WaitFor(const std::string& name) {
        constexpr int PATIENCE_FRAMES = 900;
        for (int frame = 0; !Has(Path(name)); ++frame) {
            if (frame == PATIENCE_FRAMES) throw PlaytestError("never came: " + Path(name));
            RunFrames(1);
        }
    }

    /// Runs frames until the buttons show, and checks that the balance grows in exactly the frames
    /// in which tokens first reach the counter. Returns the coins paid by then.
    int FollowTheCoins(int before) {
        constexpr int PATIENCE_FRAMES = 300;
        std::set<const Node*> landed;
        int paid = 0;
        for (int frame = 0; !Has(Path("OnClickRestart")); ++frame) {
            if (frame == PATIENCE_FRAMES) throw PlaytestError("the buttons never came");
            RunFrames(1);
            const int arrivals = CountArrivals(landed);
            const int nowPaid = Coins() - before;
            EXPECT_EQ(nowPaid > paid, arrivals > 0) << "frame " << frame << ", " << nowPaid << " paid";
            EXPECT_EQ(Text(Path("CoinItem")), std::to_string(Coins()));
            paid = nowPaid;
        }
        return paid;
    }

    /// Adds the tokens that sit on the counter's coin to `landed`, and returns how many were new.
    int CountArrivals(std::set<const Node*>& landed) const {
        const Vec2 target = Where(Path("CoinItem/Coin"));
        int count = 0;
        for (const auto& token : Get(Path("coinLayer")).Children()) {
            if ((token->WorldPosition() - target).Length() < 0.01F && landed.insert(token.Get()).second)
                ++count;
        }
        return count;
    }

    int Coins() { return GetStore().GetInt("KEY_GOODS_COIN", 300); }
};

INSTANTIATE_TEST_SUITE_P(AllGames, GameOverVideo, testing::ValuesIn(ENDS), testing::PrintToStringParamName());

TEST_P(GameOverVideo, TriplesTheRewardWhichLandsCoinByCoinBeforeTheButtons) {
    const int reward = GetParam().reward;
    const std::string offer = fmt::format("+{}", reward);

    // A video that is closed before its end pays nothing, and the offer stays.
    EndGame(AdMode::SKIP);
    int before = Coins();
    EXPECT_EQ(Text(Path("coinAddText")), offer);
    Press(Path("OnClickWatch"));
    Wait(3);
    EXPECT_EQ(Text(Path("msgText")), "") << "the video should have been shown";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Text(Path("coinAddText")), offer);
    EXPECT_TRUE(Has(Path("OnClickWatch")));

    // One that is watched is paid half a second later, and only as its coins land.
    EndGame(AdMode::REWARD);
    before = Coins();
    Press(Path("OnClickWatch"));
    Wait(0.45);
    EXPECT_EQ(Text(Path("coinAddText")), offer);
    EXPECT_EQ(Get(Path("coinLayer")).ChildCount(), 0);
    Wait(0.15);
    EXPECT_EQ(Text(Path("coinAddText")), fmt::format("+{} × 3", reward));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(FollowTheCoins(before), 3 * reward) << "when the buttons came";
    EXPECT_FALSE(Has(Path("rewardSection")));
    Wait(2);
    EXPECT_EQ(Coins(), before + 3 * reward);
}

}  // namespace
