/*
 * Checks how a lost game is revived, given up, rewarded and restarted in both number games. Lose
 * stores a nearly full board and plays the one move that ends it, which brings up the revive
 * dialog while revives are left. Since saving a board does not touch the revive counts, repeated
 * losses behave like losses within one game.
 */
#include "tests/number2048/number_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_P(BothGames, FourRevivesAtDoublingPricesAndThenTheGameIsOver) {
    SetCoins(1000);
    SetAds(AdMode::REWARD);
    // A revive by video raises the price as well, so the prices run on to 400. The second one is
    // paid by video, and the coins fall by 50 + 200 + 400 = 650, from 1000 to 350.
    for (const char* price : {"×50", "×100", "×200", "×400"}) {
        Lose();
        EXPECT_EQ(StoredInt("KEY_GAMEOVER_"), 1);
        EXPECT_EQ(Text("revivePrice"), price);
        Press(price == std::string("×100") ? "OnClickWatch" : "OnClickUseCoin");
        Wait(2);
        TapToPlay();
        EXPECT_EQ(Board().size(), IsDrop() ? 3U : 4U);
        EXPECT_EQ(StoredInt("KEY_GAMEOVER_"), 0);
        EXPECT_TRUE(TakesMoves());
    }
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(StoredInt("KEY_AD_REVIVE_"), 1);
    EXPECT_EQ(StoredInt("KEY_COMPLETE_TIME_"), 0);

    GetStore().SetInt(Key("KEY_SCORE_"), 600);
    // Pairs of power and count. The dialog shows the three highest powers, 7, 5 and 3, and leaves
    // out the nine blocks of power 2.
    GetStore().SetString(StatsKey("KEY_BLOCK_STATS_GAME_"), "2,9,7,1,3,5,5,2");
    Lose();
    EXPECT_EQ(StoredInt("KEY_COMPLETE_TIME_"), 1);
    Wait(5);
    std::vector<std::string> shown;
    for (const auto& block : Get("DialogOver2048/bestBlockSection").Children()) {
        shown.push_back(block->Get<Label>("numberText").Text() + block->Get<Label>("countText").Text());
    }
    EXPECT_THAT(shown, ElementsAre("128×1", "32×2", "8×5"));

    Press("OnClickDefaultBonus");
    Wait(3);
    EXPECT_EQ(Coins(), 362);
    Open("OnClickRestart");
    EXPECT_THAT(Board(), IsEmpty());
    EXPECT_EQ(StoredInt("KEY_COIN_REVIVE_"), 0);
}

TEST_P(BothGames, ARevivePaidAsTheCountDownEndsIsNotAlsoGivenUp) {
    int revived = 0;
    int givenUp = 0;
    // Sweeps the tap frame by frame across the end of the count-down, so that both outcomes occur.
    for (int frames = 474; frames <= 482; ++frames) {
        SetCoins(50);
        // Keeps the price at 50, so a revive takes exactly the coins set above.
        GetStore().SetInt(Key("KEY_COIN_REVIVE_"), 0);
        SaveLastMove();
        Enter();
        player.Play(0);
        player.Settle();
        RunFrames(60);
        // The position is taken once the dialog has come in, because the button may be gone when
        // the tap is due.
        const Vec2 button = Where("OnClickUseCoin");
        RunFrames(frames - 60);
        Tap(button);
        Wait(0.1);
        revived += Coins() == 0 ? 1 : 0;
        givenUp = StoredInt("KEY_COMPLETE_TIME_");
        // The completed games add up in the store, so givenUp is already a total. The sum has to
        // grow by one each round; a tap that both paid and gave up would add two.
        ASSERT_EQ(revived + givenUp, frames - 473);
    }
    EXPECT_GT(revived, 0);
    EXPECT_GT(givenUp, 0);
}

TEST_P(BothGames, AQuitJustAfterBuyingAReviveKeepsIt) {
    SetAds(AdMode::REWARD);
    for (const auto& [button, count] :
         {std::pair{"OnClickUseCoin", "KEY_COIN_REVIVE_"}, {"OnClickWatch", "KEY_AD_REVIVE_"}}) {
        Lose();
        Press(button);
        // Quits before the dialog has finished, so the revive has to be stored at the moment it is
        // paid.
        Wait(0.2);
        Enter();
        EXPECT_EQ(Board().size(), IsDrop() ? 3U : 4U) << button;
        EXPECT_EQ(StoredInt(count), 1);
        EXPECT_EQ(Text("currentBlock"), "2");
        EXPECT_TRUE(TakesMoves());
    }
    EXPECT_EQ(Coins(), 250);
}

TEST_P(BothGames, AGameWithoutMergesEndsWithoutARewardAndIsNotContinued) {
    // One coin short of the first price.
    SetCoins(49);
    Lose();
    Open("OnClickUseCoin");
    EXPECT_EQ(Text("DialogRevive2048/msgText"), "Not enough coins...");
    Wait(4);
    Press("OnGiveUp");
    Wait(5);
    EXPECT_FALSE(Has("rewardSection"));
    Open("DialogOver2048/OnClickHome");
    EXPECT_EQ(Scene(), "GameIndex");

    // The finished game is still in the store, but entering again must begin with an empty board.
    Enter();
    EXPECT_THAT(Board(), IsEmpty());
}

TEST_P(BothGames, AWholeGameScoresExactlyItsMerges) {
    GetStore().SetInt(Key("KEY_GUIDE_DONE_"), 1);
    Enter();
    EXPECT_GT(player.PlayToTheEnd(), 30);

    int points = 0;
    const auto stats = ParseIntList(GetStore().GetString(StatsKey("KEY_BLOCK_STATS_ALL_")));
    // The stats alternate power and count, and a merge pays the value it makes, so 2,3 is worth 4
    // * 3 = 12. This is the first game in the store, so the all-time counts are those of this game
    // alone.
    for (std::size_t index = 0; index < stats->size(); index += 2) {
        points += NumberBoard::ValueOf(stats->at(index)) * stats->at(index + 1);
    }
    EXPECT_EQ(StoredInt("KEY_BEST_"), points);
    // No block may be left hanging where it could still move towards its edge.
    EXPECT_THAT(NumberBoard::GravityMoves(player.Game().Board(), game.shape), IsEmpty());
}

}  // namespace
