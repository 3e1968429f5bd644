/*
 * Builds the panel that ends a game and runs its score count-up. The constructor lays out the
 * labels, tools and buttons; OnShow sets the target score and picks the best-score mark, and
 * OnUpdate then walks the displayed number up to that target. The sound and music marks are read
 * back from the stored settings after each change, while quests and daily tasks open through the
 * controller in the scene.
 */
#include "games/block1010/dialogs/dialog_game_over_sc.h"

#include <algorithm>
#include <utility>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/data/quest1010_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/header.h"

DialogGameOverSc::DialogGameOverSc() : Dialog({NAME, {800, 1060}, "GAME_OVER_TITLE", Theme::ALERT}) {
    constexpr Vec2 MARK_AT{0, 160};
    Node& panel = *dialogTransform;
    scoreText = panel.Add<Label>({"scoreText", {0, 320}, {680, 170}}, "0", Theme::TEXT_HUGE);
    // The crown and the new-best caption share one place, so OnShow must leave just one of them
    // active.
    bestIcon = panel.Add<Image>({"bestIcon", MARK_AT, {100, 80}}, Sprites::Art("crown"));
    newBestIcon = panel.Add<LanguageChangeListner>({"newBestIcon", MARK_AT, {500, 80}}, "GAME_OVER_NEW_BEST",
                                                   Theme::TEXT_LARGE, Theme::GO);
    bestText = panel.Add<Label>({"bestText", {0, 80}, {500, 70}}, "", Theme::TEXT_LARGE, Theme::COIN);
    AddToolRow();
    AddButton(panel, "OnClickRestart", -250, "BUTTON_RESTART", Theme::GO, [this] { OnClickRestart(); });
    AddButton(panel, "OnClickHome", -410, "BUTTON_HOME", Theme::QUIET, [this] { OnClickHome(); });
    coinItem = Header::AddSection(*this).Add<CoinItem>(Header::CoinItemPlace());
}

void DialogGameOverSc::AddToolRow() {
    const auto addTool = [this](const char* name, float x, const char* icon,
                                Button::Handler onClick) -> Node& {
        return AddIconButton(*dialogTransform, {name, {x, -70}}, icon, Theme::TOOL, std::move(onClick));
    };
    soundBtn = addTool("soundBtn", -242, "sound_on", [this] { OnClickSound(); });
    musicBtn = addTool("musicBtn", -81, "music", [this] { OnClickMusic(); });
    questBadge = Badge(addTool("questBtn", 81, "trophy", [this] { OnClickQuest(); }), "Corner", "Count");
    addTool("OnClickDailyTask", 242, "tasks", [this] { OnClickDailyTask(); });
    // The slash marks a switch as off. RefreshSwitches finds it by the name "Disable", so the two
    // must agree.
    for (const auto& button : {soundBtn, musicBtn}) {
        button->Add<Image>({"Disable", {0, 4}, {96, 96}}, Sprites::Icon("slash"), Theme::ALERT);
    }
}

void DialogGameOverSc::OnStart() {
    Effects::FadeIn(*dialogTransform, 0.1F);
    RefreshSwitches();
    RefreshCoinAmount();
    RefreshQuestCorner();
    AudioManager::Instance().PlayGameOver();
    SetUpdating(true);
}

void DialogGameOverSc::OnShow(const std::string& /*gameName*/, int finalScore) {
    score = finalScore;
    displayScore = 0;
    const int best = UserData::GetBestScore();
    bestText->SetNumber(best);
    // A tie counts as a new best: when the stored best is already 900, a final score of 900 hides
    // the crown and shows the caption.
    bestIcon->SetActive(score < best);
    newBestIcon->SetActive(score >= best);
}

void DialogGameOverSc::OnUpdate() {
    constexpr int FRAMES = 60;
    if (displayScore >= score) return;
    // Rounds score / 60 up, so that the count takes at most 60 updates: 130 gives 129 / 60 + 1 =
    // 3. The check above ensures that the score is at least 1 here.
    const int scoreStep = (score - 1) / FRAMES + 1;
    // The last step is cut to what is left, so that the number lands exactly on the score: 130 is
    // reached from 129 by a step of 1.
    displayScore += std::min(scoreStep, score - displayScore);
    scoreText->SetNumber(displayScore);
}

void DialogGameOverSc::RefreshQuestCorner() {
    questBadge.Show(Quest1010Utils::GetQuestReadyCount());
}

void DialogGameOverSc::RefreshSwitches() {
    soundBtn->Get("Disable").SetActive(!UserData::IsSoundEnable());
    musicBtn->Get("Disable").SetActive(!UserData::IsMusicEnable());
}

void DialogGameOverSc::OnClickSound() {
    // The setting changes before the click is requested, whereas the music button clicks first.
    UserData::SetSoundEnable(!UserData::IsSoundEnable());
    RefreshSwitches();
    AudioManager::Instance().PlayClick();
}

void DialogGameOverSc::OnClickMusic() {
    AudioManager::Instance().PlayClick();
    UserData::SetMusicEnable(!UserData::IsMusicEnable());
    RefreshSwitches();
    if (UserData::IsMusicEnable()) AudioManager::Instance().PlayBgm();
}

void DialogGameOverSc::OnClickQuest() {
    AudioManager::Instance().PlayQuestOpen();
    // Without a controller in the scene the sound plays but nothing opens.
    if (auto* controller = Game1010Controller::InScene()) controller->ShowQuestDialog();
}

void DialogGameOverSc::OnClickDailyTask() {
    AudioManager::Instance().PlayQuestOpen();
    if (auto* controller = Game1010Controller::InScene()) controller->ShowDailyTaskDialog();
}

void DialogGameOverSc::OnClickRestart() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGame1010(false);
}

void DialogGameOverSc::OnClickHome() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoIndexScene();
}
