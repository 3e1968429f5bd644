/*
 * Shows one daily task with its reward and progress, and lets the player collect the reward or
 * watch a video towards it. The state lives in `DailyTaskUtils`, and `RefreshStatus` draws the row
 * from it afresh. A collected reward is credited here and then reported to the dialog, which
 * refreshes all its rows. `SetTid` and `SetDialog` have to be called before the row can be used.
 */
#include "shell/ui/dialogs/daily_task_item.h"

#include <fmt/core.h>

#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"
#include "shell/ui/dialogs/dialog_daily_task.h"
#include "shell/ui/rewarded_video.h"
#include "shell/ui/widgets/panels.h"

// The socket, the tick and both buttons share one place on the right. `RefreshStatus` shows at
// most one of the last three, and the socket with its clock is seen when none of them is active.
DailyTaskItem::DailyTaskItem() : Node({"DailyTaskItem", {}, SIZE}) {
    constexpr float COLUMN_X = -45;
    constexpr float COLUMN_WIDTH = 500;
    constexpr Vec2 ACTION_AT{325, 0};
    constexpr Vec2 BUTTON_SIZE{180, 112};

    AddRounded(*this, {"Card", {}, SIZE}, Theme::WELL.WithAlpha(0.35F));
    Add<Image>({"RewardIcon", {-366, 24}, {80, 80}}, Sprites::COIN);
    rewardAmount = Add<Label>({"rewardAmount", {-366, -46}, {110, 44}}, "", Theme::TEXT_SMALL, Theme::COIN);
    taskDesc = Add<Label>({"taskDesc", {COLUMN_X, 34}, {COLUMN_WIDTH, 56}}, "", Theme::TEXT_SMALL, WHITE,
                          TextAlign::LEFT);
    progressBar = AddProgressBar(*this, {"progressBar", {COLUMN_X, -34}, {COLUMN_WIDTH, 46}}, Theme::TOOL);
    progressText =
        Add<Label>({"progressText", {COLUMN_X, -34}, {COLUMN_WIDTH - 40, 32}}, "", Theme::TEXT_SMALL);

    // An empty socket, which the buttons cover and the tick fills.
    Add<Image>({"Socket", ACTION_AT, {88, 88}}, Sprites::ROUND, Theme::WELL.WithAlpha(0.6F))
        .Add<Image>({"Icon", {}, {56, 56}}, Sprites::Icon("clock"), Theme::SECOND_TEXT.WithAlpha(0.6F));
    tick = Add<Image>({"tick", ACTION_AT, {90, 90}}, Sprites::ROUND, Theme::GO);
    tick->Add<Image>({"Icon", {}, {60, 60}}, Sprites::Icon("check"));
    btnGet = Add<SlabButton>({"OnClickGet", ACTION_AT, BUTTON_SIZE}, Theme::GO, [this] { OnClickGet(); });
    btnGet->AddCaption("BUTTON_GET");
    btnWatch = AddIconButton(*this, {"OnClickWatch", ACTION_AT, BUTTON_SIZE}, "video", Theme::PRIZE,
                             [this] { OnClickWatch(); });
}

void DailyTaskItem::OnStart() {
    constexpr ShineTiming SHINE{{-210, 210}, {-170, 250}, 1.5F, 1.4F};
    btnGet->StartShine(SHINE, 0.5F);
    btnWatch->StartShine(SHINE, 0.5F);
}

// The task info has to be stored first, as the reward text and `RefreshStatus` read it.
void DailyTaskItem::SetTid(int tid) {
    taskInfo = DailyTaskUtils::GetTaskInfo(tid);
    SetName(fmt::format("Task_{}", tid));
    taskDesc->SetText(DailyTaskUtils::GetTaskDesc(tid));
    rewardAmount->SetText(fmt::format("+{}", taskInfo.rewardCount));
    RefreshStatus();
}

void DailyTaskItem::SetDialog(DialogDailyTask& parentDialog) {
    dailyDialog = parentDialog;
}

// A ready task shows the collect button, an unfinished video task the watch button, and a
// completed one the tick. Other unfinished tasks show none of them.
void DailyTaskItem::RefreshStatus() {
    const DailyTaskStatus status = DailyTaskUtils::GetTaskStatus(taskInfo.tid);
    const bool complete = status == DailyTaskStatus::COMPLETE;
    const int progress = DailyTaskUtils::GetTaskProgress(taskInfo.tid);

    btnGet->SetActive(status == DailyTaskStatus::READY);
    btnWatch->SetActive(status == DailyTaskStatus::NOT_COMPLETE &&
                        taskInfo.type == DailyTaskType::WATCH_VIDEO);
    tick->SetActive(complete);
    // With 2 of 5 done the bar is filled to 0.4. A completed task empties it, leaving the word
    // alone on the bare track.
    progressBar->SetFill(complete ? 0
                                  : static_cast<float>(progress) / static_cast<float>(taskInfo.countNeed));
    progressText->SetText(complete ? "COMPLETE!" : fmt::format("{}/{}", progress, taskInfo.countNeed));
    progressText->SetColor(complete ? Theme::GO : WHITE);
}

void DailyTaskItem::OnClickGet() {
    // Another list may have paid for the task since this row was drawn.
    if (!IsReady()) {
        RefreshStatus();
        return;
    }
    // Marked as complete before the coins are added, so that a second tap finds the task no longer
    // ready. The dialog comes last, because it redraws the rows and the opener's counter from the
    // new state.
    DailyTaskUtils::OnTaskComplete(taskInfo.tid);
    UserData::AddCoin(taskInfo.rewardCount);
    dailyDialog->OnGetReward(taskInfo.rewardCount);
}

void DailyTaskItem::OnClickWatch() {
    // The row passes itself as the callback, so a watched video comes back through `OnAdComplete`.
    if (TryShowRewardedAd(this)) return;
    AudioManager::Instance().PlayClick();
    dailyDialog->ShowMessage(ADS_NOT_READY);
}

// The video pays no coins by itself. It adds to the day's count, after which the refreshed row may
// offer the collect button.
void DailyTaskItem::OnAdComplete() {
    DailyTaskUtils::AddDailyAdWatchTime();
    RefreshStatus();
}
