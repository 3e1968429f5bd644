/*
 * Builds one quest row and switches it between collected, ready and locked. The constructor
 * creates all the parts once, with the progress, buttons and done mark stacked in one place.
 * SetQuest fills them from a quest, and UpdateStatus then shows those that fit the player's stored
 * progress. Button presses and finished videos change the user data first and then call the
 * dialog, so SetQuestDialog must have run before either can happen.
 */
#include "games/block1010/dialogs/quest1010_item.h"

#include <fmt/core.h>

#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/dialogs/dialog_quest1010_sc.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/user_data.h"
#include "shell/ui/rewarded_video.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 CARD_SIZE{890, 301};
/// Below the quest's text, where its progress, its button or its done mark stands.
constexpr Vec2 STATUS_AT{140, -52};
constexpr Vec2 BUTTON_SIZE{340, 116};

}  // namespace

// The row is 325 high and the card 301, which leaves 24 units of each row free of the card.
Quest1010Item::Quest1010Item() : Node({"Quest", {}, {CARD_SIZE.x, HEIGHT}}) {
    AddRounded(*this, {"Card", {}, CARD_SIZE}, Theme::WELL.WithAlpha(0.4F), 44);
    emblem = Add<QuestEmblem>({"emblem", {-295, 0}, {260, 260}});
    descText = Add<Label>({"descText", {STATUS_AT.x, 68}, {540, 70}}, "", Theme::TEXT_BODY);
    AddProgress();
    AddButtons();
    AddMarks();
}

// The bar and its text are children of the track, so switching the track shows or hides both.
void Quest1010Item::AddProgress() {
    progressTrack = Add({"progressTrack", STATUS_AT});
    progressBar = AddProgressBar(*progressTrack, {"progressBar", {0, 26}, {520, 36}});
    progressText = progressTrack->Add<Label>({"progressText", {0, -32}, {520, 50}}, "", Theme::TEXT_SMALL,
                                             Theme::SECOND_TEXT);
}

// The three buttons share one place and size; UpdateStatus leaves at most one of them active.
void Quest1010Item::AddButtons() {
    btnCollect = Add<SlabButton>({"OnCollect", STATUS_AT, BUTTON_SIZE}, Theme::GO, [this] { OnCollect(); });
    // Taken from the first button and reused for the other two, which have the same size.
    const Vec2 face = btnCollect->FaceCentre();
    const Vec2 textBox = BUTTON_SIZE - Vec2{60, 20};
    btnCollect->AddCaption("BUTTON_COLLECT").SetSize(textBox);

    btnWatch = Add<SlabButton>({"OnWatch", STATUS_AT, BUTTON_SIZE}, Theme::TOOL, [this] { OnWatch(); });
    watchTimeText = btnWatch->Add<Label>({"watchTimeText", face, textBox}, "", Theme::TEXT_LARGE);
    watchTimeText->SetIcon(Sprites::Icon("video"));

    btnBuy = Add<SlabButton>({"OnBuy", STATUS_AT, BUTTON_SIZE}, Theme::TOOL, [this] { OnBuy(); });
    priceText = btnBuy->Add<Label>({"priceText", face, textBox}, "", Theme::TEXT_LARGE);
    priceText->SetIcon(Sprites::COIN);
}

// The lock and the NEW label hang on the emblem and are placed from its corners; the done mark
// hangs on the row itself.
void Quest1010Item::AddMarks() {
    iconLock = emblem->Add<Image>({"iconLock", {-38, 38}, {56, 56}, Anchor::BOTTOM_RIGHT},
                                  Sprites::Icon("lock"), Theme::SECOND_TEXT);
    labelNew = AddRounded(*emblem, {"labelNew", {52, -16}, {124, 52}, Anchor::TOP_LEFT}, Theme::ALERT);
    labelNew->Add<LanguageChangeListner>({"Caption", {}, {96, 44}}, "BLOCK_QUEST_NEW", Theme::TEXT_SMALL);

    auto& done = Add<LanguageChangeListner>({"labelComplete", STATUS_AT, {520, 70}}, "BLOCK_QUEST_COLLECTED",
                                            Theme::TEXT_BODY, Theme::GO);
    done.SetIcon(Sprites::Icon("check"));
    labelComplete = done;
}

void Quest1010Item::SetQuestDialog(DialogQuest1010Sc& dialog) {
    questDialog = dialog;
}

// The quest is stored first because UpdateStatus and the button handlers read it from `condition`.
// All three states use `shape1010`, which is bound here, so UpdateStatus must not run before this.
void Quest1010Item::SetQuest(const UnlockCondition& quest) {
    condition = quest;
    SetName(fmt::format("Quest_{}", quest.shapeGid));
    shape1010 = emblem->ShowGroup(quest.shapeGid);
    shape1010->SetName("shape1010");
    descText->SetText(Quest1010Utils::GetQuestDesc(quest));
    priceText->SetText(fmt::format("×{}", quest.valueNeed));
    UpdateStatus();
}

// Collected groups are ruled out separately, so a row already won is not ready, however far its
// progress has gone.
bool Quest1010Item::IsReady() const {
    return !UserData::IsShapeCollected(condition.shapeGid) && Quest1010Utils::IsQuestComplete(condition);
}

void Quest1010Item::UpdateStatus() {
    // Everything is hidden first, so that a row going from ready to collected keeps neither its
    // button nor its NEW label.
    for (const Handle<Node>& part : std::initializer_list<Handle<Node>>{
             iconLock, labelNew, labelComplete, progressTrack, btnCollect, btnWatch, btnBuy}) {
        part->SetActive(false);
    }
    // The bursts are not in the list above and need their own reset; ShowReadyCollect turns them
    // on again.
    emblem->HideBursts();
    if (UserData::IsShapeCollected(condition.shapeGid)) {
        ShowUnlocked();
    } else if (IsReady()) {
        ShowReadyCollect();
    } else {
        ShowLocked();
    }
}

void Quest1010Item::ShowUnlocked() {
    shape1010->SetEnable(true, false);
    labelComplete->SetActive(true);
}

// A `STAR_BUY` quest gets the button that has to pay first; the other types can be collected at
// once.
void Quest1010Item::ShowReadyCollect() {
    ShowShine();
    shape1010->SetEnable(true, false);
    labelNew->SetActive(true);
    (condition.conditionID == UnlockType::STAR_BUY ? btnBuy : btnCollect)->SetActive(true);
}

// Video quests count down on their button: with 10 needed and 3 watched it reads ×7. The others
// count up beside a bar: 4000 of 5000 points fills it to 0.8.
void Quest1010Item::ShowLocked() {
    shape1010->SetEnable(false, false);
    iconLock->SetActive(true);
    const int progress = Quest1010Utils::GetQuestProgressCount(condition);
    if (condition.conditionID == UnlockType::WATCH_VIDEO) {
        btnWatch->SetActive(true);
        watchTimeText->SetText(fmt::format("×{}", condition.valueNeed - progress));
    } else {
        progressTrack->SetActive(true);
        // Divided as floats, since whole numbers would give 0 for any progress short of the goal.
        // `valueNeed` must not be 0; the quest table has at least 1 everywhere.
        progressBar->SetFill(static_cast<float>(progress) / static_cast<float>(condition.valueNeed));
        progressText->SetText(fmt::format("{}/{}", progress, condition.valueNeed));
    }
}

void Quest1010Item::ShowButtonHighlight(float delay) {
    constexpr ShineTiming SHINE{{-260, 260}, {-220, 300}, 1.5F, 1.4F};
    btnCollect->StartShine(SHINE, delay);
    btnWatch->StartShine(SHINE, delay);
}

// Unlocks before telling the dialog, so that its reaction finds the group already unlocked. OnBuy
// ends here too, once the price is paid.
void Quest1010Item::OnCollect() {
    UserData::UnlockShape(condition.shapeGid);
    questDialog->OnCollectShape(condition.shapeGid, shape1010->ShapeColor());
}

// The row passes itself as the callback; the video is counted in OnAdComplete, not here.
void Quest1010Item::OnWatch() {
    if (!TryShowRewardedAd(this)) Refuse(ADS_NOT_READY);
}

void Quest1010Item::OnAdComplete() {
    // The count belongs to no single quest: one video advances both the quest for 1 and the quest
    // for 10, hence the refresh of the whole list.
    UserData::AddWatchVideoCount();
    questDialog->RefreshQuestList();
}

void Quest1010Item::OnBuy() {
    // Payment comes first; if it fails, the group stays locked and the player gets a message.
    if (UserData::UseCoin(condition.valueNeed)) {
        OnCollect();
    } else {
        Refuse("Not enough stars.");
    }
}

void Quest1010Item::Refuse(const std::string& reason) {
    AudioManager::Instance().PlayClick();
    questDialog->ShowMessage(reason);
}
