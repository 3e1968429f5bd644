/*
 * Checks vibration, sharing and the outgoing links of CommonUtils against the calls the phone
 * records, together with the two UserData flags involved: the vibration switch, which is read, and
 * the vote, which a visit to the store sets.
 */
#include "services/common_utils.h"

#include "shell/core/accounts.h"
#include "shell/core/user_data.h"
#include "tests/support/services_fixture.h"

namespace {

using testing::ElementsAre;

using CommonUtilsTest = ServicesFixture;

TEST_F(CommonUtilsTest, OnlyADirectVibrationIgnoresTheSwitch) {
    StartServices();
    const auto vibrateEveryWay = [this] {
        phone.calls.clear();
        CommonUtils::VibrateShort();
        CommonUtils::VibrateMedium();
        CommonUtils::VibrateLong();
        CommonUtils::VibrateFor(7);
        CommonUtils::Vibrate(8);
        return phone.calls;
    };
    EXPECT_THAT(vibrateEveryWay(),
                ElementsAre("vibrate 10", "vibrate 100", "vibrate 500", "vibrate 7", "vibrate 8"));
    UserData::SetVibrateEnable(false);
    // With the switch off, the three fixed lengths and VibrateFor(7) fall silent, and Vibrate(8)
    // alone gets through.
    EXPECT_THAT(vibrateEveryWay(), ElementsAre("vibrate 8"));
}

TEST_F(CommonUtilsTest, LinksAreWellFormedAndOnlyTheStoreCountsAsAVote) {
    using namespace Accounts;
    using namespace std::string_literals;
    StartServices();
    phone.calls.clear();
    CommonUtils::ShareGame();
    CommonUtils::GoToPrivacyPolicy();
    CommonUtils::ContactUs();
    // Checked before the store is opened, so that sharing, the policy and the mail are shown not
    // to set the vote.
    EXPECT_FALSE(UserData::IsVoted());
    CommonUtils::GoToStore();
    EXPECT_TRUE(UserData::IsVoted());

    const std::string invitation = "Get the Rimfall game from the link below. \nCheers!\n\n"s + SHARE_LINK;
    // The blanks in the mail subject are escaped as %20 because a mailto link is a URL, while the
    // shared text keeps its blanks and line breaks.
    EXPECT_THAT(
        phone.calls,
        ElementsAre("share Share your high score|text/plain|Check out this amazing game|" + invitation,
                    "open "s + PRIVACY_POLICY, "open mailto:"s + MAIL_US + "?subject=Question%20on%20Rimfall",
                    "open market://details?id="s + PACKAGE_NAME));
}

}  // namespace
