/*
 * Fills a scrolling list with one row for each group still listed for unlocking, and keeps it
 * current as rows are collected. OnStart builds the rows and starts a delayed scroll to the first
 * ready one. A collected group arrives through OnCollectShape, which shows a popup, refreshes the
 * rows and has the controller update its quest badge and coins.
 */
#include "games/block1010/dialogs/dialog_quest1010_sc.h"

#include <algorithm>
#include <utility>

#include "engine/motion/tweens.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/dialogs/new_shape_dialogs.h"
#include "games/block1010/dialogs/quest1010_item.h"
#include "games/block1010/rules/shape1010_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/layout_utils.h"
#include "shell/ui/widgets/scroll_bar.h"

namespace {

constexpr float LIST_WIDTH = 1050;
constexpr float SCROLL_DELAY = 0.25F;
constexpr float SCROLL_SECONDS = 0.2F;

/// The list is as tall as the screen allows.
float ViewHeight() {
    // At a real height of 1920 the list gets 1420, and the panel, 150 taller, gets 1570.
    return LayoutUtils::RealHeight() - 500;
}

}  // namespace

DialogQuest1010Sc::DialogQuest1010Sc(std::string name)
    : Dialog({std::move(name), {1010, ViewHeight() + 150}, "BLOCK_QUESTS_TITLE"}) {
    scrollView =
        dialogTransform->Add<ScrollView>({"scrollView", {0, -20}, {930, ViewHeight()}}, "questListTrans");
    questListTrans = scrollView->Content();
    AddScrollBar(*scrollView);
    AddCloseButton([this] { OnClickClose(); });
    getshapeRect = dialogTransform->Add({"getshapeRect"});
}

void DialogQuest1010Sc::OnStart() {
    for (const int gid : Shape1010Utils::GetShapeGroupList2Unlock()) {
        auto& row = questListTrans->Add<Quest1010Item>();
        row.SetShapeID(gid);
        row.SetQuestDialog(*this);
    }
    scrollView->StackRows(Quest1010Item::HEIGHT);
    // Only the width changes; the height is kept because Navigate2CompletedQuest works out its
    // range from it.
    questListTrans->SetSize({LIST_WIDTH, questListTrans->Size().y});
    Navigate2CompletedQuest(SCROLL_DELAY);
}

Routine DialogQuest1010Sc::Navigate2CompletedQuest(float delay) {
    co_await Seconds(delay);
    for (const auto& row : questListTrans->Children<Quest1010Item>()) {
        if (!row->IsReady()) continue;
        // This holds only while the rows lie in sibling order and have equal heights.
        const float above = static_cast<float>(row->SiblingIndex()) * Quest1010Item::HEIGHT;
        // The floor of 1 keeps the division valid when the whole list fits into the view.
        const float range = std::max(1.0F, questListTrans->Size().y - ViewHeight());
        // The position runs from 1 at the top to 0 at the bottom: 400 above in a range of 1000
        // gives 0.6, and a row beyond the range stops at 0.
        Tweens::Scroll(*scrollView, 1 - std::min(1.0F, above / range), SCROLL_SECONDS).Unscaled().Play();
        break;
    }
}

void DialogQuest1010Sc::RefreshQuestList() {
    for (const auto& row : questListTrans->Children<Quest1010Item>()) {
        row->UpdateStatus();
    }
    Navigate2CompletedQuest(SCROLL_DELAY);
    if (auto* controller = Game1010Controller::InScene()) controller->RefreshQuestCorner();
}

void DialogQuest1010Sc::OnCollectShape(int gid, int color) {
    AudioManager::Instance().PlayComplete();
    // An earlier popup is removed first, so that quick collections do not pile up.
    getshapeRect->DestroyChildren();
    getshapeRect->Add<DialogGetShapeSc>().OnShow(Shape1010Utils::GetFirstShapeOfGroup(gid).shapeID, color);
    RefreshQuestList();
    if (auto* controller = Game1010Controller::InScene()) controller->RefreshCoinAmount();
}
