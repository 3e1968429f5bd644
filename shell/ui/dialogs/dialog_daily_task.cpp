/*
 * Lists the day's tasks in a scrolling panel and announces each reward that a row has paid out.
 * The constructor builds the frame, and `OnStart` adds a row for each task. A row that has
 * credited its coins calls `OnGetReward`, which shows the amount, refreshes the rows, scrolls to
 * the next ready task and updates the opener. The dialog itself never changes the balance.
 */
#include "shell/ui/dialogs/dialog_daily_task.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/dialogs/daily_task_item.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"
#include "shell/ui/widgets/scroll_bar.h"

namespace {

// Leaves a gap of 16 between rows, which are 174 high.
constexpr float ROW_PITCH = 190;
/// How much of the list lies outside the view.
constexpr float SCROLL_RANGE = 385;
// The view takes what the scroll range leaves of the full list, so one more quest makes the view
// taller by a row and the range stays as it is.
constexpr float VIEW_HEIGHT = ROW_PITCH * DailyTaskUtils::DAILY_QUESTS.size() - SCROLL_RANGE;

}  // namespace

DialogDailyTask::DialogDailyTask() : Dialog({"DailyDialog", {960, 990}, "DAILY_TITLE"}) {
    constexpr Vec2 MESSAGE_SIZE{360, 130};
    Node& panel = *dialogTransform;

    scrollView = panel.Add<ScrollView>({"ScrollView", {0, 15}, {DailyTaskItem::SIZE.x + 20, VIEW_HEIGHT}},
                                       "taskListLayer");
    taskListLayer = scrollView->Content();
    AddScrollBar(*scrollView);
    AddText("Hint", -420, 36, "DAILY_TEXT");
    AddCloseButton([this] { OnClickClose(); });

    messageGetCoin =
        AddRounded(panel, {"messageGetCoin", {0, 680}, MESSAGE_SIZE}, Theme::PANEL, MESSAGE_SIZE.y);
    coinAddAmount =
        messageGetCoin->Add<Label>({"coinAddAmount", {}, {300, 100}}, "", Theme::TEXT_TITLE, Theme::COIN);
    coinAddAmount->SetIcon(Sprites::COIN);
    messageGetCoin->SetOpacity(0);
    getCoinEffect = panel.Add<Particles>({"getCoinEffect", messageGetCoin->Position(), {200, 40}},
                                         Effects::Sparkles(Theme::COIN, 280));
    getCoinEffect->SetActive(false);
}

void DialogDailyTask::OnStart() {
    SlideIn({Entrance::Side::LEFT});
    for (const int tid : DailyTaskUtils::GetAllTaskIDs()) {
        auto& row = taskListLayer->Add<DailyTaskItem>();
        row.SetTid(tid);
        row.SetDialog(*this);
    }
    // Stacked once all the rows are in, and before the scroll below, which relies on this pitch.
    scrollView->StackRows(ROW_PITCH);
    // The wait equals the default length of the slide, so the list starts to scroll as the panel
    // arrives.
    Navigate2CompletedQuest(0.5F);
}

void DialogDailyTask::OnGetReward(int amount) {
    AudioManager::Instance().PlayBest();
    // A fade left from a reward collected moments ago would go on dimming the new message, so it
    // is killed before the opacity is set back to 1.
    StopAllTweens();
    messageGetCoin->SetOpacity(1);
    coinAddAmount->SetText("+" + std::to_string(amount));
    getCoinEffect->Restart();
    Tweens::Fade(*messageGetCoin, 0, 1).Delayed(1).Id(MSG_TWEEN_ID).Play();

    RefreshTaskList();
    Navigate2CompletedQuest(0.5F);
    if (gameCallback) {
        gameCallback->RefreshCoinAmount();
        gameCallback->RefreshDailyProgress();
    }
}

void DialogDailyTask::RefreshTaskList() {
    for (const auto& row : taskListLayer->Children<DailyTaskItem>()) {
        row->RefreshStatus();
    }
}

void DialogDailyTask::StopAllTweens() {
    Tweens::Kill(MSG_TWEEN_ID);
}

Routine DialogDailyTask::Navigate2CompletedQuest(float delay) {
    co_await Seconds(delay);
    // Looked up after the wait, so the choice rests on the tasks' state at that moment. If none is
    // ready, the list stays where it is.
    const auto rows = taskListLayer->Children<DailyTaskItem>();
    const auto ready = std::ranges::find_if(rows, [](const auto& row) { return row->IsReady(); });
    if (ready == rows.end()) co_return;

    // Turns the row's offset into a scroll position, where 1 is the top and 0 the bottom. Row 0
    // gives 1 and row 1 gives 1 - 190 / 385, about 0.51. From row 3 on the offset exceeds the
    // range, so it is capped and the list stops at its end.
    const float depth = static_cast<float>(ready - rows.begin()) * ROW_PITCH / SCROLL_RANGE;
    Tweens::Scroll(*scrollView, 1 - std::min(1.0F, depth), 0.1F).Unscaled().Play();
}
