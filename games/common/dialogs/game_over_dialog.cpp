/*
 * Plays out the end of a game as a chain of timed steps. `OnShow` takes the numbers, `OnUpdate`
 * counts the score up frame by frame, and `FinishCounting` hands over to `OnScoreCounted`, which
 * by default unwraps the coin reward. Collecting it, plain or tripled by a video, sends the coins
 * to the counter, and the time that they need sets when Play Again and Home appear. `TakeCoinItem`
 * has to run before a reward is given, since the coins fly to the counter that it stores.
 */
#include "games/common/dialogs/game_over_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/scene_controller.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 PANEL_SIZE{840, 1010};
constexpr int VIDEO_FACTOR = 3;

}  // namespace

GameOverDialog::GameOverDialog(const Setup& setup)
    : VideoDialog({setup.name, PANEL_SIZE + Vec2{0, setup.extraHeight}, "GAME_OVER_TITLE", Theme::ALERT}),
      shineSeconds(setup.shineSeconds) {
    canClick = false;
    // The panel grows by `extraHeight`, half of it on each side of the middle. With 200 extra, the
    // scores move from 250 to 350 and the reward from -200 to -300, which leaves the room between
    // them free.
    AddScores(250 + setup.extraHeight / 2);
    extraSection = dialogTransform->Add({"extraSection", {0, 50}, {PANEL_SIZE.x, setup.extraHeight}});
    AddRewardAndButtons(-200 - setup.extraHeight / 2);
    coinFlight = Add<CoinFlight>({"coinLayer"}, 0.8F);
}

void GameOverDialog::AddScores(float y) {
    Node& scoreSection = dialogTransform->Add({"scoreSection", {0, y}});
    scoreSection.Add<LanguageChangeListner>({"Caption", {0, 120}}, "GAME_OVER_SCORE", Theme::TEXT_SMALL,
                                            Theme::SECOND_TEXT);
    scoreText = scoreSection.Add<Label>({"scoreText", {}, {700, 0}}, "0", Theme::TEXT_HUGE);

    newBestIcon = scoreSection.Add({"newBestIcon", {250, 122}});
    newBestIcon->Add<Particles>({"Sparkles", {}, {310, 130}}, Effects::Twinkle(Theme::COIN));
    auto& tag = newBestIcon->Add<Slab>({"Tag", {}, {250, 70}}, Theme::PRIZE, 24.0F);
    tag.Add<LanguageChangeListner>({"Caption", {0, 3}, {220, 50}}, "GAME_OVER_NEW_BEST", Theme::TEXT_SMALL);
    newBestIcon->SetRotation(-8);
    newBestIcon->SetActive(false);

    Node& bestScoreSection = dialogTransform->Add({"bestScoreSection", {0, y - 135}});
    bestText = bestScoreSection.Add<Label>({"bestText", {}, {600, 0}}, "0", Theme::TEXT_LARGE, Theme::COIN);
    bestText->SetIcon(Sprites::Art("trophy"));
}

void GameOverDialog::AddRewardAndButtons(float y) {
    // The gift, the reward and the last buttons share the same `y` because they take turns:
    // `ShowCoinBonus` swaps the gift for the reward, and `ShowButtons` swaps that for the buttons.
    wrappedGift = Effects::AddHalo(*dialogTransform, {"Gift", {0, y}, {440, 440}});
    Effects::Beckon(wrappedGift->Add<Image>({"Picture"}, Sprites::Art("gift")), 1);

    rewardSection = dialogTransform->Add({"rewardSection", {0, y}});
    Image& well = AddRounded(*rewardSection, {"Well", {0, 165}, {500, 126}}, Theme::WELL, 40);
    coinIcon = well.Add<Image>({"coinIcon", {-165, 0}, {88, 88}}, Sprites::COIN);
    coinAddText = well.Add<Label>({"coinAddText", {40, 0}, {310, 100}}, "", Theme::TEXT_TITLE);
    btnWatch =
        AddVideoButton(*rewardSection, "OnClickWatch", -10, "BUTTON_GET_TRIPLE", [this] { OnClickWatch(); });
    AddButton(*rewardSection, "OnClickDefaultBonus", -170, "BUTTON_COLLECT", Theme::QUIET,
              [this] { OnClickDefaultBonus(); });
    rewardSection->SetActive(false);

    buttonSection = dialogTransform->Add({"buttonSection", {0, y}});
    AddButton(*buttonSection, "OnClickRestart", 85, "BUTTON_PLAY_AGAIN", Theme::GO, [this] {
        OnClickRestart();
    }).AddIcon("restart");
    AddButton(*buttonSection, "OnClickHome", -95, "BUTTON_HOME", Theme::TOOL, OnClickHome).AddIcon("home");
    buttonSection->SetActive(false);
}

void GameOverDialog::TakeCoinItem(CoinItem& counter) {
    coinItem = counter;
    counter.SetParent(*this);
    // Raised after the counter has joined the dialog, so that the flying coins are drawn in front
    // of it.
    coinFlight->BringToFront();
}

void GameOverDialog::OnShow(int score, int best) {
    gameScore = score;
    bestScore = best;
    bestText->SetNumber(best);
    // Worked out once and kept, so that the label, the plain payment and the tripled one all start
    // from the same number.
    coinRewardOfGame = GetCoinBonus(score);
    coinAddText->SetText(fmt::format("+{}", coinRewardOfGame));
    btnWatch->StartShine({{-420, 360}, {-360, 420}, shineSeconds, 0.5F});
    ShowContent(0.5F);
}

Routine GameOverDialog::ShowContent(float delay) {
    co_await Seconds(delay);
    CountScore();
}

void GameOverDialog::CountScore() {
    SetUpdating(true);
    if (gameScore > 0) AudioManager::Instance().PlayScoreCounting();
}

void GameOverDialog::OnUpdate() {
    constexpr int FRAMES = 60;
    // The count takes about a second at 60 frames a second, and longer where the division rounds
    // down a lot. A score of 1000 gives steps of 16: 62 full ones and a last one of 8, cut short
    // by the `min` so that the display lands exactly on the score. Below 120 the step is 1, so 30
    // points take 30 frames. A score of 0 adds nothing and finishes on the first frame.
    const int scoreStep = std::max(1, gameScore / FRAMES);
    displayScore += std::min(scoreStep, gameScore - displayScore);
    scoreText->SetNumber(displayScore);
    if (displayScore == gameScore) FinishCounting();
}

void GameOverDialog::FinishCounting() {
    SetUpdating(false);
    // The best score already includes this game, so a new best shows as equality; a strict
    // comparison would never hold.
    const bool isBest = gameScore >= bestScore;
    if (isBest) {
        Effects::PopIn(*newBestIcon, 0.2F);
        AudioManager::Instance().PlayBest();
    }
    // A new best waits longer, which leaves time for its tag to pop in before the reward takes
    // over.
    CallAfter(isBest ? 1.2F : 0.5F, [this] { OnScoreCounted(); });
}

void GameOverDialog::ShowCoinBonus() {
    wrappedGift->SetActive(false);
    rewardSection->SetActive(true);
    rewardSection->Add<Particles>({"Unwrapping", {0, 165}, {300, 60}}, Effects::Sparkles(Theme::COIN, 240));
    AudioManager::Instance().PlayGameOverBonus();
    canClick = true;
}

void GameOverDialog::OnClickDefaultBonus() {
    AudioManager::Instance().PlayClick();
    GiveCoinReward(false);
}

void GameOverDialog::AddRewardAfterVideo(float delay) {
    // The tripled amount is worked out here and again in `GiveCoinReward`, and the two must stay
    // equal: a reward of 20 reads "+20 × 3" and comes to 60 in both places.
    PayAfter(*this, delay, coinRewardOfGame * VIDEO_FACTOR, [this] {
        coinAddText->SetText(fmt::format("+{} × {}", coinRewardOfGame, VIDEO_FACTOR));
        GiveCoinReward(true);
    });
}

void GameOverDialog::GiveCoinReward(bool triple) {
    canClick = false;
    const int amount = coinRewardOfGame * (triple ? VIDEO_FACTOR : 1);
    // `Send` returns the delay after which the buttons may replace the reward, so the coins leave
    // from an icon that is still on show.
    ShowButtons(coinFlight->Send(coinIcon->WorldPosition(), amount, *coinItem));
}

Routine GameOverDialog::ShowButtons(float delay) {
    co_await Seconds(delay);
    // The gift is hidden here too, because a subclass that overrides `OnScoreCounted` can come
    // straight to this step without `ShowCoinBonus`.
    wrappedGift->SetActive(false);
    rewardSection->SetActive(false);
    Effects::FadeIn(*buttonSection, 0.5F);
    canClick = true;
}

void GameOverDialog::OnClickRestart() {
    AudioManager::Instance().PlayClick();
    if (gameCallback) gameCallback->OnRestart();
}

void GameOverDialog::OnClickHome() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoIndexScene();
}
