/*
 * Runs the same tests on two sets of classes, one per game, inside a single launched scene. Each
 * set gives its bonus dialog, refresh dialog, crush effect and quest helper the same four alias
 * names, and the typed fixture uses these to put them on the scene's dialog layer. The tests press
 * handlers by name, wait for animations and videos, and check texts, coins and leftover nodes.
 */
#include "games/extras/merged/merged_borrowings.h"
#include "games/extras/zanth/hex_borrowings.h"
#include "games/merged/controller/game_merged_controller.h"
#include "shell/core/user_data.h"
#include "tests/support/app_fixture.h"

namespace {

// The alias names must match those in the other set, because every test is compiled once for each.
struct Zanth {
    using Bonus = GameZanth::DialogHexBonus;
    using Refresh = GameZanth::DialogHexRefresh;
    using Crush = GameZanth::HexCrushEffectSc;
    using Quests = GameZanth::QuestHexUtils;
};

struct Tavrel {
    using Bonus = GameMerged::DialogBonusMerged;
    using Refresh = GameMerged::DialogMergedRefresh;
    using Crush = GameMerged::MergedCrushEffectSc;
    using Quests = GameMerged::QuestMergedUtils;
};

/// Tavrel's scene, with a game's borrowed classes laid over it.
template <class Game>
class Borrowings : public AppFixture {
protected:
    void SetUp() override {
        // Stored before the launch, so that the scene finds the guide already done.
        GetStore().SetInt("KEY_GUIDE_DONE_Merged", 1);
        SetAds(AdMode::REWARD);
        Launch("GameMerged");
    }

    Node& Dialogs() { return Get("dialogLayer"); }

    void OfferBonus(int score) {
        auto& dialog = Dialogs().template Add<typename Game::Bonus>();
        // Even the other game's dialog reports to this scene's controller.
        dialog.SetGameCallBack(&Get<GameMergedController>("GameController"));
        dialog.OnShow(score, 1, 2);
        // Gives the dialog time to open before a test presses anything on it.
        Wait(0.6);
    }

    void OfferRefresh(bool gameover, int price) {
        Dialogs().template Add<typename Game::Refresh>().OnShow(gameover, 1100, 2, 0, price, 3);
        Wait(0.6);
    }
};

using Games = testing::Types<Zanth, Tavrel>;
// The trailing comma passes an empty last argument, which avoids a warning about variadic macros
// in strict builds.
TYPED_TEST_SUITE(Borrowings, Games, );

TYPED_TEST(Borrowings, TheBonusPaysEightfoldForAVideoWithoutALimit) {
    this->OfferBonus(12500);
    EXPECT_EQ(this->Text("descText"),
              "Congratulations! You get 12500 points in this game. \n Get your reward and continue.");
    this->Press("OnClickGet");
    this->Wait(3);
    // The player starts with 300 coins, and 12500 points are worth 30.
    EXPECT_EQ(UserData::GetCoinAmount(), 300 + 30);

    this->OfferBonus(12500);
    this->Press("OnClickWatch");
    this->Wait(0.45);
    // The dialog must not close as soon as the video is asked for.
    EXPECT_TRUE(this->Has("BonusDialog"));
    this->Wait(3);
    // The video pays 8 × 30 = 240 on top of the 330 from the first round.
    EXPECT_EQ(UserData::GetCoinAmount(), 330 + 240);
}

TYPED_TEST(Borrowings, TheRefreshIsHadForItsPriceOrAVideo) {
    // One coin more than the player owns, so paying must fail with a message and leave the dialog
    // open for the video.
    this->OfferRefresh(false, 301);
    EXPECT_EQ(this->Text("titleText"), "Refresh");
    EXPECT_EQ(this->Text("coinNeedText"), "×301");
    EXPECT_EQ(this->Text("refreshLeftText"), "3×");
    this->Press("OnClickUseStar");
    EXPECT_EQ(this->Text("dialogLayer/msgText"), "Not enough coins.");
    this->Press("OnWatchAd");
    this->Wait(1);
    EXPECT_EQ(this->Dialogs().ChildCount(), 0);

    this->OfferRefresh(false, 100);
    this->Press("OnClickUseStar");
    EXPECT_EQ(this->Dialogs().ChildCount(), 0);
    // 300 - 100 = 200, which also shows that the refresh by video cost no coins.
    EXPECT_EQ(UserData::GetCoinAmount(), 200);
}

TYPED_TEST(Borrowings, ClosingTheRefreshGivesUpOnlyALostGame) {
    // The lost game comes last, because it brings up the final dialog whose absence the first
    // round checks.
    for (const bool gameover : {false, true}) {
        this->OfferRefresh(gameover, 100);
        EXPECT_EQ(this->Text("titleText"), gameover ? "Revive" : "Refresh");
        this->Press("OnClickClose");
        this->Wait(2.5);
        EXPECT_EQ(this->Has("DialogOverMerged"), gameover);
    }
}

TYPED_TEST(Borrowings, TheCrushShowsItsPointsAndGoes) {
    // Inside a template the compiler needs the "template" keyword to read Add as a member
    // template, and "this->" to look in the dependent base.
    this->Dialogs().template Add<typename TypeParam::Crush>({"Crush"}).SetScore(4, 20);
    this->Wait(1.9);
    EXPECT_EQ(this->Text("Crush/scoreText"), "20");
    // Together the waits make 2 seconds and a little more, so the effect ends between 1.9 and 2.1.
    this->Wait(0.2);
    EXPECT_FALSE(this->Has("Crush"));
}

TYPED_TEST(Borrowings, TheQuestsCountEndedGamesUnderTheirOwnId) {
    using Quests = typename TypeParam::Quests;
    this->GetStore().SetInt("KEY_COMPLETE_TIMEBlock_1010", 25);
    // A full count under the similar key must not complete anything; -1 means that no quest was
    // completed.
    EXPECT_EQ(Quests::GetCompletedQustAfterGamePlayed(), -1);
    this->GetStore().SetInt("KEY_COMPLETE_TIME1010", 5);
    EXPECT_EQ(Quests::GetCompletedQustAfterGamePlayed(), 3400);
}

}  // namespace
