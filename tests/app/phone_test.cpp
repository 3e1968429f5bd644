/*
 * Runs the app from its hub and checks what surrounds the games: adverts and consent, the score
 * boards, links and leaving by the back button. Stored values are set before the launch that
 * should read them.
 */
#include "games/number2048/data/data_shoot_utils.h"
#include "games/zanth/data/data_hex_utils.h"
#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "services/play_service_rank.h"
#include "shell/core/game_utils.h"
#include "shell/core/user_data.h"
#include "tests/support/app_fixture.h"
#include "tests/support/reward_listener.h"
#include "tools/playtest/protocol.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class PhoneTest : public AppFixture {
protected:
    void OpenHub() {
        Launch("GameIndex");
        Wait(1);
    }
};

TEST_F(PhoneTest, TheAdvertModeHoldsFromTheNextLaunch) {
    OpenHub();
    EXPECT_EQ(Answer(*this, "ads show"), "ok");
    EXPECT_THAT(Answer(*this, "ads loud"), testing::StartsWith("error"));
    Wait(1);
    // The new mode is accepted at once, but the running app shows nothing of it. The refused
    // "loud" does not undo it either, as the next launch asks for consent.
    EXPECT_FALSE(Has("ConsentForm") || Has("Banner"));

    OpenHub();
    Press("ConsentForm/OnClickAccept");
    Wait(1);
    EXPECT_TRUE(Has("Banner"));

    for (const std::string mode : {"none", "reward", "skip"}) {
        std::vector<std::string> heard;
        Answer(*this, "ads " + mode);
        OpenHub();
        AdsManager::Instance().ShowRewardedAd(GetEngine().SceneCanvas().Add<RewardListener>(heard));
        Wait(1);
        // "reward" yields both events, "skip" only the closing, and "none" neither.
        EXPECT_THAT(heard, Contains("reward").Times(mode == "reward" ? 1 : 0)) << mode;
        EXPECT_THAT(heard, Contains("closed").Times(mode == "none" ? 0 : 1)) << mode;
        // The listener in the scene reports into `heard`, which lasts for this pass only, so the
        // app is stopped before the list goes.
        Stop();
    }
}

TEST_F(PhoneTest, EachGamesBestScoreReachesItsOwnBoard) {
    GetStore().SetInt("KEY_BEST_ZANTH", 18240);
    GetStore().SetInt("KEY_BEST_Shoot_2048", 12048);
    GetStore().SetInt("KEY_1010_BEST", 7300);
    OpenHub();
    UserData::InitUserData();
    GameZanth::DataHexUtils::InitUserData();
    DataShootUtils::InitUserData();
    // The board is asked for twice in quick succession, and each score must still be found under
    // its own game.
    for (int press = 0; press < 2; ++press) {
        PlayServiceRank::Instance().ShowLeaderBoard();
        Wait(0.1);
    }
    EXPECT_EQ(Text("ScoresScreen/Zanth/Score"), "18240");
    EXPECT_EQ(Text("ScoresScreen/Vadiv 2048/Score"), "12048");
    EXPECT_EQ(Text("ScoresScreen/Block Puzzle/Score"), "7300");
}

TEST_F(PhoneTest, TheDesktopTakesThePhonesPaths) {
    OpenHub();
    EXPECT_EQ(GameUtils::GetAndroidVersion(), -11);
    CommonUtils::OpenUrl("https://example.org/a");
    EXPECT_THAT(Recorded().copiedTexts, ElementsAre("https://example.org/a"));
    EXPECT_THAT(Recorded().openedUrls, ElementsAre("https://example.org/a"));

    Back();
    EXPECT_EQ(Text("SystemToast"), "Press again to exit game.");
    // Pressed while the toast is up, the second press ends the app.
    Back();
    EXPECT_FALSE(IsRunning());
}

}  // namespace
