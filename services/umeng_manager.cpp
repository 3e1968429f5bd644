/*
 * Passes level events and life-cycle changes on to the level analytics, with the device kind fixed
 * at construction deciding what happens. Starting and reporting are separate decisions: both phone
 * kinds start the analytics, but every report first passes the Reports check.
 */
#include "services/umeng_manager.h"

#include <string>

#include "platform/analytics.h"
#include "shell/core/accounts.h"

UmengManager::UmengManager(LevelAnalytics& analytics, DeviceKind device)
    : Service("UmengManager"), analytics(analytics), device(device) {
    // Needs the analytics and device members, which the initialiser list has set by now.
    InitUmeng();
}

void UmengManager::InitUmeng() {
    if (device == DeviceKind::ANDROID_PHONE) {
        analytics.Start(Accounts::UMENG_ID_ANDROID, Accounts::UMENG_CHANNEL);
    } else if (device == DeviceKind::IPHONE) {
        analytics.Start(Accounts::UMENG_ID_IOS, Accounts::UMENG_CHANNEL);
    }
}

void UmengManager::LevelStart(int level) {
    // Levels are identified by their decimal text, so level 12 is "12" in all three level reports.
    if (Reports()) analytics.StartLevel(std::to_string(level));
}

void UmengManager::LevelDone(int level) {
    if (Reports()) analytics.FinishLevel(std::to_string(level));
}

void UmengManager::LevelFailed(int level) {
    if (Reports()) analytics.FailLevel(std::to_string(level));
}

void UmengManager::OnApplicationPause(bool paused) {
    if (!Reports()) return;
    if (paused) {
        analytics.ReportPause();
    } else {
        analytics.ReportResume();
    }
}

void UmengManager::OnApplicationQuit() {
    if (Reports()) analytics.ReportProcessEnd();
}
