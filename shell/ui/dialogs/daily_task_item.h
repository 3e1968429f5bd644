/*
 * Declares a list row that holds a copy of its task's description but asks `DailyTaskUtils` for
 * the status and progress, which can change while the row is on screen.
 */
#pragma once

#include "shell/core/daily_task_utils.h"
#include "shell/core/rewarded_callback.h"
#include "shell/ui/widgets/slab_button.h"

class DialogDailyTask;

/// One row of the daily-task dialog.
class DailyTaskItem : public Node, public IRewardedCallback {
public:
    // The dialog derives the width of its scroll view from this.
    static constexpr Vec2 SIZE{880, 174};

    DailyTaskItem();

    void SetTid(int tid);
    void SetDialog(DialogDailyTask& parentDialog);
    void RefreshStatus();
    // Asks anew at each call, so the answer can differ from what the row last drew.
    bool IsReady() const { return DailyTaskUtils::IsTaskReady(taskInfo.tid); }

    void OnAdClosed() override {}
    void OnAdComplete() override;

private:
    void OnStart() override;
    void OnClickGet();
    void OnClickWatch();

    // Used without a check when a reward is collected or no video is ready, so it has to be set by
    // then.
    Handle<DialogDailyTask> dailyDialog;
    Handle<Label> rewardAmount;
    Handle<Label> taskDesc;
    Handle<Label> progressText;
    Handle<Image> progressBar;
    Handle<SlabButton> btnWatch;
    Handle<SlabButton> btnGet;
    Handle<Node> tick;
    DailyTaskInfo taskInfo;
};
