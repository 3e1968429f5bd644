/*
 * Schedules the reminders a thousand times and checks that just the latest pair remains, with its
 * texts, due times, icons and channel.
 */
#include <set>

#include "services/notification_manager.h"
#include "tests/support/services_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::FieldsAre;
using testing::Pair;

using NotificationsTest = ServicesFixture;

TEST_F(NotificationsTest, SchedulingReplacesThePairOfReminders) {
    StartServices();
    std::set<int> rivalCounts;
    for (int round = 0; round < 1000; ++round) {
        clock.Advance(60);
        NotificationManager::Instance().ScheduleNotification();
        // std::stoi reads the leading number and stops at the text, so "23 players surpassed your
        // record." gives 23.
        rivalCounts.insert(std::stoi(phone.scheduled.at(0).first.title));
    }
    // The set is sorted, so its ends are the smallest and largest counts drawn; a thousand rounds
    // are meant to reach both limits.
    EXPECT_EQ(*rivalCounts.begin(), 5);
    EXPECT_EQ(*rivalCounts.rbegin(), 47);

    const auto reminder = [](const auto& title, const char* text, UtcTime time) {
        return Pair(FieldsAre(title, text, time, "icon_small", "icon_large", true), "channel_id");
    };
    EXPECT_EQ(phone.calls.back(), "channel channel_id|Default Channel|Generic notifications|4");
    EXPECT_THAT(
        phone.scheduled,
        testing::ElementsAre(
            reminder(EndsWith(" players surpassed your record."), "Let's play!", clock.Now() + 8h),
            reminder(testing::Eq("Reward Ready"), "Check out your free gems today!", clock.Now() + 32h)));

    const Notification& sent = phone.scheduled.at(0).first;
    // The icons are named by text only, so this catches a name that has no image behind it.
    EXPECT_THAT(resources.List("Images/notifications"),
                testing::IsSupersetOf({sent.smallIcon, sent.largeIcon}));
}

}  // namespace
