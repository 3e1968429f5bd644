#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "shell/ui/dialogs/dialog.h"

/// The list of the shape quests, in which completed ones are collected.
class DialogQuest1010Sc : public Dialog {
public:
    explicit DialogQuest1010Sc(std::string name);

    /// Brings every row up to date, and scrolls to the first that is ready.
    void RefreshQuestList();
    /// Celebrates a group that a row has just unlocked.
    void OnCollectShape(int gid, int color);

private:
    void OnStart() override;
    Routine Navigate2CompletedQuest(float delay);
    void OnClickClose() { Close(); }

    Handle<ScrollView> scrollView;
    Handle<Node> questListTrans;
    Handle<Node> getshapeRect;
};
