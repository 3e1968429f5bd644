/*
 * Checks what the desktop does with links and short messages that a phone would pass to its
 * system. CommonUtils makes the requests, and the fixture records what was copied or opened, while
 * the toast is looked up in the engine's overlay.
 */
#include "services/common_utils.h"
#include "tests/stand_ins/stand_ins_fixture.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using DesktopDeviceTest = StandInsFixture;

TEST_F(DesktopDeviceTest, EverythingIsCopiedButOnlyWebAndMailLinksAreOpened) {
    Launch(AdMode::NONE);
    CommonUtils::GoToStore();
    CommonUtils::ShareGame();
    CommonUtils::GoToPrivacyPolicy();
    CommonUtils::ContactUs();
    CommonUtils::OpenUrl("file:///etc/passwd");
    // All five requests are copied, but the market and file links and the shared text are missing
    // from the opened ones.
    EXPECT_THAT(copied, ElementsAre(StartsWith("market:"), EndsWith(Accounts::SHARE_LINK),
                                    Accounts::PRIVACY_POLICY, StartsWith("mailto:"), StartsWith("file:")));
    EXPECT_THAT(opened, ElementsAre(Accounts::PRIVACY_POLICY, StartsWith("mailto:")));
    EXPECT_EQ(TextOf("SystemToast/Text"), "Link copied to the clipboard.");

    // Copying and opening now both fail: the toast tells the player about the first, the log
    // records the second.
    linksWork = false;
    CommonUtils::GoToPrivacyPolicy();
    EXPECT_EQ(TextOf("SystemToast/Text"), "Could not copy to the clipboard.");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Could not open")));
}

TEST_F(DesktopDeviceTest, AToastStaysOnTopBlocksNothingAndGoesEvenWhileTheAppIsCovered) {
    Launch(AdMode::NONE);
    CommonUtils::ShowSysMessage("Hello");
    Node& overlay = engine->Overlay();
    // Nothing is hit at the toast's own position, so a touch there goes to whatever lies below.
    EXPECT_EQ(Input::HitTest(overlay, overlay.Get("SystemToast").WorldPosition()), nullptr);

    phone->Parts().boards.ShowAllBoards();
    // The engine is paused by now, yet the toast's time runs on: it is still there after 1.9 s and
    // gone after 2.1 s.
    Wait(1.9);
    ASSERT_TRUE(engine->IsPaused());
    EXPECT_EQ(overlay.ChildAt(overlay.ChildCount() - 1).Name(), "SystemToast");
    Wait(0.2);
    EXPECT_FALSE(Shows("SystemToast"));
}

}  // namespace
