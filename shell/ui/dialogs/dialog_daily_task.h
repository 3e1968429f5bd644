#pragma once

#include "engine/ui/particles.h"
#include "engine/ui/scroll_view.h"
#include "shell/ui/dialogs/dialog.h"

/// The list of today's tasks. It may be opened without a callback.
class DialogDailyTask : public Dialog {
public:
    static constexpr const char* MSG_TWEEN_ID = "daily_coin_fade";

    DialogDailyTask();

    /// Celebrates coins that a row has already credited.
    void OnGetReward(int amount);
    void RefreshTaskList();
    static void StopAllTweens();

private:
    void OnStart() override;
    void OnClickClose() { CloseAndReport(); }
    /// Scrolls to the first task that can be collected.
    Routine Navigate2CompletedQuest(float delay);

    Handle<ScrollView> scrollView;
    Handle<Node> taskListLayer;
    Handle<Node> messageGetCoin;
    Handle<Label> coinAddAmount;
    Handle<Particles> getCoinEffect;
};
