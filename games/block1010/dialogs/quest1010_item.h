/*
 * Declares a quest row that is constructed empty, given its dialog and its quest, and then brought
 * up to date through UpdateStatus whenever the player's progress may have changed. It is also the
 * callback for the rewarded video that its own button starts.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/block1010/rules/quest_table.h"
#include "games/block1010/views/quest_emblem.h"
#include "shell/core/rewarded_callback.h"
#include "shell/ui/widgets/slab_button.h"

class DialogQuest1010Sc;

/// One row of the quest list: locked, ready to collect, or collected.
class Quest1010Item : public Node, public IRewardedCallback {
public:
    static constexpr float HEIGHT = 325;

    Quest1010Item();

    // Needed before any button is pressed, since collecting, refusing and finishing a video all go
    // through the dialog.
    void SetQuestDialog(DialogQuest1010Sc& dialog);
    /// Fills the row with a group's quest; once for each row.
    void SetShapeID(int gid) { SetQuest(Shape1010Utils::GetUnlockCondition(gid)); }
    void SetQuest(const UnlockCondition& quest);
    void UpdateStatus();
    bool IsReady() const;

    // Closing the video earns nothing; the reward comes through OnAdComplete alone.
    void OnAdClosed() override {}
    void OnAdComplete() override;

private:
    void AddProgress();
    void AddButtons();
    void AddMarks();

    void OnStart() override { ShowButtonHighlight(0.5F); }
    void ShowButtonHighlight(float delay);
    void ShowUnlocked();
    void ShowReadyCollect();
    void ShowLocked();
    void ShowShine() { emblem->ShowBursts(-40, 23); }

    void OnCollect();
    void OnWatch();
    void OnBuy();
    void Refuse(const std::string& reason);

    Handle<DialogQuest1010Sc> questDialog;
    Handle<QuestEmblem> emblem;
    // Empty until SetQuest runs; the constructor does not set it.
    Handle<Shape1010Sc> shape1010;
    Handle<Label> descText;
    Handle<Node> iconLock;
    Handle<Node> labelNew;
    Handle<Node> labelComplete;
    // Parent of `progressBar` and `progressText`.
    Handle<Node> progressTrack;
    Handle<Image> progressBar;
    Handle<Label> progressText;
    Handle<SlabButton> btnCollect;
    Handle<SlabButton> btnWatch;
    Handle<Label> watchTimeText;
    Handle<SlabButton> btnBuy;
    Handle<Label> priceText;
    // UnlockCondition has no default constructor, so the first quest of the table stands in until
    // SetQuest replaces it.
    UnlockCondition condition = Shape1010Utils::SHAPE_COLLECTION.front();
};
