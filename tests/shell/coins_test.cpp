/*
 * Tests how coin rewards are split, flown to the counter and credited. The split functions are
 * checked alone; the other tests open the hub with a chosen advert outcome, start a reward and
 * compare the counter and the stored balance as time passes. The rule behind them is that a reward
 * is credited piece by piece as it lands, and that whatever is still on its way is credited
 * exactly once when the scene or the app ends.
 */
#include <functional>
#include <map>

#include "shell/core/scene_controller.h"
#include "shell/ui/coins/coin_flight.h"
#include "shell/ui/coins/dialog_coin_bonus.h"
#include "tests/shell/hub_fixture.h"

namespace {

using testing::ElementsAre;
using CoinsTest = HubFixture;

TEST(CoinSharesTest, GemsAndTokensAddUpToTheReward) {
    // The last gem takes what the equal ones leave: 7 × 13 = 91 leaves 9 of 100, and 5 × 5 leaves
    // 0 of 25, so a gem may be worth nothing.
    EXPECT_THAT(SplitIntoGems(100), ElementsAre(13, 13, 13, 13, 13, 13, 13, 9));
    EXPECT_THAT(SplitIntoGems(25), ElementsAre(5, 5, 5, 5, 5, 0));
    EXPECT_THAT(SplitIntoGems(0), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(SplitIntoTokens(5), std::vector(5, 1));
    EXPECT_EQ(SplitIntoTokens(300), std::vector(10, 30));
    // Twelve tokens of 2 make 24, and the last one adds the missing 1.
    EXPECT_THAT(SplitIntoTokens(25), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1));
}

TEST_F(CoinsTest, AVideoPaysGemByGemAndTakesNoButtonMeanwhile) {
    OpenHub(AdMode::REWARD);
    Open("CoinItem");
    Press("OnClickWatch");
    Wait(0.2);
    // Had this second press been taken, the balance would end at 500 and not at 400.
    Press("OnClickWatch");
    Press("OnClickClose");

    Wait(1.9);
    EXPECT_EQ(Text("CoinItem"), "300");
    Wait(0.3);
    EXPECT_THAT(StoredCoins(), testing::AllOf(testing::Gt(300), testing::Lt(400)));
    Wait(3);
    EXPECT_EQ(Text("CoinItem"), "400");
    EXPECT_EQ(Get("dialogLayer").ChildCount(), 0);
}

TEST_F(CoinsTest, WithoutTheRewardTheOfferStaysOpen) {
    for (const AdMode ads : {AdMode::NONE, AdMode::SKIP}) {
        OpenHub(ads);
        Open("CoinItem");
        Press("OnClickWatch");
        Wait(4);
        // With no advert there is a message; a skipped video was shown, so the message stays
        // empty.
        EXPECT_EQ(Text("DialogWatchAd/msgText"), ads == AdMode::NONE ? "Ads not ready..." : "");
        Press("OnClickClose");
        EXPECT_FALSE(Has("DialogWatchAd"));
        EXPECT_EQ(StoredCoins(), 300);
    }
}

TEST_F(CoinsTest, CoinsOnTheirWayAreCreditedOnceWhenTheSceneOrTheAppEnds) {
    // Before the gems, among them, and with some landed.
    for (const double seconds : {0.2, 1.0, 2.5}) {
        for (const bool quit : {false, true}) {
            OpenHub(AdMode::REWARD);
            // The store outlives each launch, so the balance rises by 100 a round and has to be
            // read afresh.
            const int before = StoredCoins();
            Open("CoinItem");
            Press("OnClickWatch");
            Wait(seconds);
            if (quit) {
                Stop();
            } else {
                SceneController::GotoIndexScene();
                Wait(3);
                EXPECT_EQ(Text("CoinItem"), std::to_string(before + 100));
            }
            EXPECT_EQ(StoredCoins(), before + 100) << "after " << seconds << " s";
        }
    }
}

TEST_F(CoinsTest, AWatchedVideoPaysWhateverHappensInTheFrameAfterIt) {
    const std::map<std::string, std::function<void()>> mishaps = {
        {"quit", [] {}},
        {"background", [this] { Background(); }},
        {"close button",
         [this] {
             GetEngine().GetInput().PointerDown(Where("DialogWatchAd/OnClickClose"));
             Up();
         }},
    };
    GetStore().SetString("STAND_IN_CONSENT", "accepted");
    for (const auto& [name, mishap] : mishaps) {
        OpenHub(AdMode::SHOW);
        const int before = StoredCoins();
        Open("CoinItem");
        Press("OnClickWatch");
        Wait(4.9);
        // Steps frame by frame so that the mishap strikes right after the video card goes; the
        // limit of 12 keeps a card that stays from looping for ever.
        for (int frame = 0; frame < 12 && Has("VideoCard"); ++frame) {
            RunFrames(1);
        }
        mishap();
        Stop();
        EXPECT_EQ(StoredCoins(), before + 100) << name;
    }
}

TEST_F(CoinsTest, TokensLandATenthOfASecondApartAndNoneIsLostToAQuit) {
    OpenHub();
    EXPECT_FLOAT_EQ(Hub().Add<CoinFlight>({"coinLayer"}, 0.5F).Send({}, 100, Get<CoinItem>("CoinItem")), 2);
    Wait(1.05);
    EXPECT_EQ(StoredCoins(), 300);
    Wait(0.3);
    // Three tokens of 10 have landed by 1.35 s; the quit then credits the other 70.
    EXPECT_EQ(Text("CoinItem"), "330");
    Stop();
    EXPECT_EQ(StoredCoins(), 400);
}

}  // namespace
